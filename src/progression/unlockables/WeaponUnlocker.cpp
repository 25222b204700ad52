/*
 * Links a weapon's unlockable to the weapons manager: the info makes the unlocker, which passes on
 * the weapon's id when told to unlock.
 */
#include "progression/unlockables/WeaponUnlocker.h"

#include "progression/weapons/WeaponsUserManager.h"

namespace Unlockables {

std::unique_ptr<UnlockerBase> WeaponUnlockableInfo::CreateUnlocker() {
    // shared_from_this needs a shared_ptr to own this info already; it returns the base type,
    // hence the cast.
    return std::make_unique<WeaponUnlocker>(
        std::static_pointer_cast<WeaponUnlockableInfo>(shared_from_this()));
}

void WeaponUnlocker::Unlock() {
    if (Unlockable && Unlockable->toUnlock)
        WeaponsUserManager::Instance().UnlockWeapon(Unlockable->toUnlock->id, {}, {});
}

}  // namespace Unlockables
