/*
 * Holds the player's Invincible flag up from the start of a run to its stop. The flag changes
 * before the base call, so OnExecute listeners already see its new value.
 */
#include "combat/abilities/InvencibleAbility.h"

#include "combat/PlayerController.h"

namespace Abilities {

std::unique_ptr<AbilityBase> InvencibleAbilityInfo::CreateAbility(PlayerController& player) const {
    return std::make_unique<InvencibleAbility>(player, *this);
}

void InvencibleAbility::StartExecution() {
    if (PlayerController* player = Player()) player->Invincible = true;
    AbilityBase::StartExecution();
}

void InvencibleAbility::StopExecution() {
    if (PlayerController* player = Player()) player->Invincible = false;
    AbilityBase::StopExecution();
}

}  // namespace Abilities
