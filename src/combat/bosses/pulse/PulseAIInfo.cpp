/*
 * Overwrites a shield record's time and health from a modifier, unless ModifyShared returns null.
 */
#include "combat/bosses/pulse/PulseAIInfo.h"

#include "combat/bosses/AbilityKind.h"

void PulseAIInfo::ShieldAbility::ModifyBossAbility(const BossAbility& modifier) {
    const auto* same = AbilityKind::ModifyShared(*this, modifier, "shield");
    if (!same) return;
    maxActiveTime = same->maxActiveTime;
    health = same->health;
}
