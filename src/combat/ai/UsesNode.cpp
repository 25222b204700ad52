/*
 * Gates a branch by a use counter: zero fails, while a negative count passes and is never spent.
 */
#include "combat/ai/UsesNode.h"

namespace Custom::AI {

NodeState UsesNode::Evaluate() {
    if (RemainingUses == 0) return SetState(NodeState::Failure);
    if (AutoDecreaseUses) DecreaseUse();
    return SetState(NodeState::Success);
}

void UsesNode::DecreaseUse() {
    if (RemainingUses != kUnlimited && RemainingUses > 0) --RemainingUses;
}

}  // namespace Custom::AI
