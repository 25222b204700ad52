#pragma once
#include "combat/abilities/AbilityBaseGenerics.h"

namespace Abilities {

// While it runs, the player takes no damage.
class InvencibleAbilityInfo : public AbilityInfoBase {
public:
    std::unique_ptr<AbilityBase> CreateAbility(PlayerController& player) const override;
};

class InvencibleAbility : public AbilityBaseGenerics<InvencibleAbilityInfo> {
public:
    using AbilityBaseGenerics::AbilityBaseGenerics;
    void StartExecution() override;
    void StopExecution() override;
};

}  // namespace Abilities
