#pragma once
#include "combat/ai/DecoratorAINode.h"

namespace Custom::AI {

// Swaps Success and Failure of the wrapped node; Running stays Running.
class InverterNode : public DecoratorAINode {
public:
    using DecoratorAINode::DecoratorAINode;
    NodeState Evaluate() override;
};

}  // namespace Custom::AI
