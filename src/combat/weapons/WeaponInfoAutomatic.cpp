/*
 * Creates a WeaponAutomatic through Make, which downcasts this asset without a runtime check.
 */
#include "combat/weapons/WeaponInfoAutomatic.h"

#include "combat/weapons/WeaponAutomatic.h"

std::shared_ptr<WeaponBase> WeaponInfoAutomatic::CreateWeapon(PlayerController* character) {
    return Make<WeaponAutomatic, WeaponInfoAutomatic>(character);
}
