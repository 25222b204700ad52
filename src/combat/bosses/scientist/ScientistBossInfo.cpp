/*
 * Applies modifiers to the Scientist's two abilities and turns platform numbers into water
 * heights. Each modifier goes through the shared step first, and the ability's own fields are
 * copied only if that returns a record of the same kind.
 */
#include "combat/bosses/scientist/ScientistBossInfo.h"

#include "combat/bosses/AbilityKind.h"
#include "platform/core/Random.h"

void ScientistBossInfo::GlueTurretAbility::ModifyBossAbility(const BossAbility& modifier) {
    const auto* same = AbilityKind::ModifyShared(*this, modifier, "glue turret");
    // Null means there is nothing of this kind to copy, so the own fields keep their values.
    if (!same) return;
    shootAtPlatforms = same->shootAtPlatforms;
    bulletSpeed = same->bulletSpeed;
    glueTime = same->glueTime;
}

float ScientistBossInfo::WaterLevelAbility::PlatformToWaterLevel(int32_t platform) {
    switch (platform) {
        case 1:
            return 0.5f;
        case 2:
            return 1.0f;
        case 3:
            return 1.5f;
        default:
            return 0.0f;
    }
}

float ScientistBossInfo::WaterLevelAbility::GetRandomWaterLevel() const {
    if (maxPlatformWaterLevel <= 0) return 0.0f;
    // The upper bound is excluded, hence the + 1: a maximum of 2 draws 1 or 2, giving a height of
    // 0.5 or 1.
    return PlatformToWaterLevel(engine::Random::Global().Range(1, maxPlatformWaterLevel + 1));
}

void ScientistBossInfo::WaterLevelAbility::ModifyBossAbility(const BossAbility& modifier) {
    const auto* same = AbilityKind::ModifyShared(*this, modifier, "water level");
    if (!same) return;
    speed = same->speed;
    maxPlatformWaterLevel = same->maxPlatformWaterLevel;
    damagePerSecond = same->damagePerSecond;
    duration = same->duration;
}
