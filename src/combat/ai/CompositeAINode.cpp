/*
 * Runs the children in list order within one call and folds their states into a single one, stored
 * as the node's own.
 */
#include "combat/ai/CompositeAINode.h"

namespace Custom::AI {

NodeState CompositeAINode::EvaluateUntil(NodeState stopOn, NodeState otherwise) {
    NodeState result = otherwise;
    for (const auto& child : children_) {
        const NodeState state = child->Evaluate();
        if (state == stopOn) return StoreState(stopOn);
        if (state == NodeState::Running) result = NodeState::Running;
    }
    return StoreState(result);
}

}  // namespace Custom::AI
