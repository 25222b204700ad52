/*
 * Scales the damage factor in the player's info for the length of a run. The change is relative,
 * so a factor of 1.5 with multiplier 2 becomes 3.0 and then returns to 1.5. The base call comes
 * last, so OnExecute listeners see the new factor.
 */
#include "combat/abilities/DamageMultiplierAbility.h"

#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"

namespace Abilities {

std::unique_ptr<AbilityBase> DamageMultiplierAbilityInfo::CreateAbility(PlayerController& player) const {
    return std::make_unique<DamageMultiplierAbility>(player, *this);
}

void DamageMultiplierAbility::StartExecution() {
    if (PlayerController* player = Player(); player && player->Info())
        player->Info()->damageMultiplier *= Info.multiplier;
    AbilityBase::StartExecution();
}

void DamageMultiplierAbility::StopExecution() {
    if (PlayerController* player = Player(); player && player->Info())
        player->Info()->damageMultiplier /= Info.multiplier;
    AbilityBase::StopExecution();
}

}  // namespace Abilities
