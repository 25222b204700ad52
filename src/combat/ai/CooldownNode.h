#pragma once
#include <limits>

#include "combat/ai/AINode.h"

namespace Custom::AI {

// Succeeds when more than cooldownTime seconds of game time have passed since LastTime; on success it
// restarts the cooldown itself unless AutoSetLastTime is off. The first evaluation always succeeds.
class CooldownNode : public AINode {
public:
    CooldownNode(AIBehaviourTree* tree, float cooldownTime, bool autoSetLastTime = true)
        : AINode(tree), cooldownTime(cooldownTime), AutoSetLastTime(autoSetLastTime) {}

    NodeState Evaluate() override;
    void SetCooldownTimeAsNow();

    float cooldownTime;
    float LastTime = -std::numeric_limits<float>::infinity();
    bool AutoSetLastTime;
};

}  // namespace Custom::AI
