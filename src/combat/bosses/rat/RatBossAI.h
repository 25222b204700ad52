#pragma once
#include <memory>

#include "combat/ai/CharacterAI.h"
#include "combat/bosses/MultipleAbilitiesTreeAI.h"
#include "combat/bosses/rat/DefensiveLaserTreeAI.h"
#include "combat/bosses/rat/LaserMachinesManager.h"
#include "combat/bosses/rat/LaserTreeAI.h"

// The rat boss's brain: the standard brain, and on every 10th frame its lasers behind a shared
// cooldown of 1.5 s (the defensive laser first, then the special attack, then the attack laser).
class RatBossAI : public CharacterAI {
public:
    static constexpr float kSharedCooldown = 1.5f;

    void Setup() override;
    void Tick() override;
    // The time the player spent in attack beams this match (read by the statistics after it).
    float TimeInsideLaser() const;

    std::shared_ptr<LaserMachinesManager> controller;
    std::unique_ptr<LaserTreeAI> attackAI;
    std::unique_ptr<LaserTreeAI> specialAttackAI;
    std::unique_ptr<DefensiveLaserTreeAI> defensiveLaserAI;
    std::unique_ptr<MultipleAbilitiesTreeAI> tree;
};
