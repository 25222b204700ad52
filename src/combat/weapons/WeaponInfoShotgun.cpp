/*
 * Creates a WeaponShotgun, which reads pelletsCount and spread from this asset.
 */
#include "combat/weapons/WeaponInfoShotgun.h"

#include "combat/weapons/WeaponShotgun.h"

std::shared_ptr<WeaponBase> WeaponInfoShotgun::CreateWeapon(PlayerController* character) {
    return Make<WeaponShotgun, WeaponInfoShotgun>(character);
}
