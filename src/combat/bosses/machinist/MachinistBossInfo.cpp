/*
 * Copies a modifier's duration and force onto the train speed-up ability, and does not assign its
 * template.
 */
#include "combat/bosses/machinist/MachinistBossInfo.h"

#include "combat/bosses/AbilityKind.h"

void MachinistBossInfo::SpeedUpTrainAbility::ModifyBossAbility(const BossAbility& modifier) {
    const auto* same = AbilityKind::ModifyShared(*this, modifier, "train speed-up");
    if (!same) return;
    duration = same->duration;
    forceAmount = same->forceAmount;
}
