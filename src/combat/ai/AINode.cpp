/*
 * Stores the state before raising OnSuccess, so listeners read the new one; repeated successes
 * raise it again.
 */
#include "combat/ai/AINode.h"

namespace Custom::AI {

NodeState AINode::SetState(NodeState state) {
    state_ = state;
    if (state == NodeState::Success) onSuccess_.Invoke();
    return state;
}

}  // namespace Custom::AI
