#pragma once
#include "combat/ai/CompositeAINode.h"

namespace Custom::AI {

// Fails at the first failing child. A running child does not stop the loop: the later children are
// still evaluated, and the sequence reports Running unless one of them fails.
class SequenceAINode : public CompositeAINode {
public:
    using CompositeAINode::CompositeAINode;
    NodeState Evaluate() override;
};

}  // namespace Custom::AI
