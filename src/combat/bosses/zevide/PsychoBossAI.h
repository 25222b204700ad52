#pragma once
#include <memory>

#include "combat/ai/CharacterAI.h"
#include "combat/bosses/MultipleAbilitiesTreeAI.h"
#include "combat/bosses/zevide/PsychoTreeAI.h"

// The gas thrower's brain: the standard brain, and on every 10th frame its three gases behind a
// shared cooldown of 1.5 s (cover for itself first, then the damaging gas, then cover over the player).
class PsychoBossAI : public CharacterAI {
public:
    static constexpr float kSharedCooldown = 1.5f;

    void Setup() override;
    void Tick() override;
    // The time the player spent in its gas this match (read by the statistics after it).
    float TotalTimeInsideGas() const;

    std::unique_ptr<PsychoTreeAI> defaultGasAI;
    std::unique_ptr<PsychoTreeAI> enemyGasAI;
    std::unique_ptr<PsychoTreeAI> damageGasAI;
    std::unique_ptr<MultipleAbilitiesTreeAI> tree;
};
