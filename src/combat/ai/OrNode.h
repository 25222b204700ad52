#pragma once
#include "combat/ai/CompositeAINode.h"

namespace Custom::AI {

// Succeeds at the first succeeding child. A running child does not stop the loop; the node reports
// Running when some child ran and none succeeded, Failure otherwise.
class OrNode : public CompositeAINode {
public:
    using CompositeAINode::CompositeAINode;
    NodeState Evaluate() override;
};

}  // namespace Custom::AI
