#pragma once
#include "combat/abilities/AbilityBase.h"

namespace Abilities {

// While it runs, the player takes no damage.
class InvencibleAbilityInfo : public AbilityInfoBase {
public:
    std::unique_ptr<AbilityBase> CreateAbility(PlayerController& player) const override;
};

class InvencibleAbility : public AbilityBase {
public:
    InvencibleAbility(PlayerController& player, const InvencibleAbilityInfo& info)
        : AbilityBase(player, info), Info(info) {}
    const InvencibleAbilityInfo& Info;
    void StartExecution() override;
    void StopExecution() override;
};

}  // namespace Abilities
