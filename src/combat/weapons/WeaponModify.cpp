/*
 * Applies a set of overrides to a clone of a weapon asset, first the values every weapon has, then
 * those of the shotgun and bazooka classes.
 */
#include "combat/weapons/WeaponModify.h"

#include "combat/weapons/WeaponInfoBazooka.h"
#include "combat/weapons/WeaponInfoShotgun.h"
#include "platform/core/AssetDatabase.h"

std::shared_ptr<WeaponInfoBase> WeaponModify::Modify(const WeaponInfoBase& asset) const {
    std::shared_ptr<WeaponInfoBase> copy = engine::CloneAsset(asset);
    // An inactive override still returns a clone, so the caller never receives the original.
    if (!active) return copy;
    copy->capacity = static_cast<int32_t>(capacity.GetValue(static_cast<float>(copy->capacity)));
    copy->shootCooldown = shootCooldown.GetValue(copy->shootCooldown);
    copy->bulletSpeed = bulletSpeed.GetValue(copy->bulletSpeed);
    copy->damagePerBullet = damagePerBullet.GetValue(copy->damagePerBullet);
    // The casts test the clone's real class; for other weapons the pellet, spread and follow
    // overrides have no effect.
    if (auto* shotgun = dynamic_cast<WeaponInfoShotgun*>(copy.get())) {
        shotgun->pelletsCount =
            static_cast<int32_t>(pelletsCount.GetValue(static_cast<float>(shotgun->pelletsCount)));
        shotgun->spread = spread.GetValue(shotgun->spread);
    }
    if (auto* bazooka = dynamic_cast<WeaponInfoBazooka*>(copy.get())) {
        bazooka->followTarget = followPlayer.GetValue(bazooka->followTarget);
    }
    return copy;
}
