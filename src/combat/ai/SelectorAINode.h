#pragma once
#include "combat/ai/CompositeAINode.h"

namespace Custom::AI {

// Returns the first child result that is not Failure; Failure when every child fails.
class SelectorAINode : public CompositeAINode {
public:
    using CompositeAINode::CompositeAINode;
    NodeState Evaluate() override;
};

}  // namespace Custom::AI
