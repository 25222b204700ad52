/*
 * Walks the children in order; unlike in OrNode, a Running child ends the loop, so later ones are
 * skipped.
 */
#include "combat/ai/SelectorAINode.h"

namespace Custom::AI {

NodeState SelectorAINode::Evaluate() {
    for (const auto& child : Children()) {
        const NodeState state = child->Evaluate();
        if (state != NodeState::Failure) return StoreState(state);
    }
    return StoreState(NodeState::Failure);
}

}  // namespace Custom::AI
