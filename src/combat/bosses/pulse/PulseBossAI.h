#pragma once
#include <memory>

#include "combat/ai/CharacterAI.h"
#include "combat/bosses/ChangeWeaponsTreeAI.h"
#include "combat/bosses/pulse/PulseShieldTreeAI.h"

// The Pulse boss's brain: the standard movement and shoot trees, then on one frame in ten its weapon
// switch and its shield. Without a Pulse info asset it plays as the standard enemy.
class PulseBossAI : public CharacterAI {
public:
    std::unique_ptr<PulseShieldTreeAI> shieldAI;
    std::unique_ptr<ChangeWeaponsTreeAI> changeWeapons;

    void Setup() override;
    void Tick() override;
};
