#pragma once
#include "combat/abilities/AbilityBaseGenerics.h"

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

class DamageMultiplierAbility : public AbilityBaseGenerics<DamageMultiplierAbilityInfo> {
public:
    using AbilityBaseGenerics::AbilityBaseGenerics;
    void StartExecution() override;
    void StopExecution() override;
};

}  // namespace Abilities
