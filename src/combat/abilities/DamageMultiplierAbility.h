#pragma once
#include "combat/abilities/AbilityBase.h"

namespace Abilities {

// While it runs, the player's bullets do `multiplier` times the damage.
class DamageMultiplierAbilityInfo : public AbilityInfoBase {
public:
    float multiplier = 2.0f;
    std::unique_ptr<AbilityBase> CreateAbility(PlayerController& player) const override;
    template <class V>
    void Fields(V& v) {
        v("multiplier", multiplier);
        AbilityInfoBase::Fields(v);
    }
};

class DamageMultiplierAbility : public AbilityBase {
public:
    DamageMultiplierAbility(PlayerController& player, const DamageMultiplierAbilityInfo& info)
        : AbilityBase(player, info), Info(info) {}
    const DamageMultiplierAbilityInfo& Info;
    void StartExecution() override;
    void StopExecution() override;
};

}  // namespace Abilities
