/*
 * Creates a Weapon through Make, handing it this asset as a shared pointer.
 */
#include "combat/weapons/WeaponInfo.h"

#include "combat/weapons/Weapon.h"

std::shared_ptr<WeaponBase> WeaponInfo::CreateWeapon(PlayerController* character) {
    return Make<Weapon, WeaponInfo>(character);
}
