/*
 * Compares scaled game time with LastTime; a gap exactly equal to cooldownTime still fails, and
 * the clock restarts only on success.
 */
#include "combat/ai/CooldownNode.h"

#include "platform/core/Time.h"

namespace Custom::AI {

NodeState CooldownNode::Evaluate() {
    const float now = engine::Time::ScaledTime();
    if (now - LastTime <= cooldownTime) return SetState(NodeState::Failure);
    if (AutoSetLastTime) LastTime = now;
    return SetState(NodeState::Success);
}

void CooldownNode::SetCooldownTimeAsNow() {
    LastTime = engine::Time::ScaledTime();
}

}  // namespace Custom::AI
