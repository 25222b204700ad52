/*
 * Joins the payment for a single weapon to its unlock: the base class handles the purchase, and
 * its success callback asks WeaponsUserManager to unlock the weapon.
 */
#include "progression/weapons/WeaponsPurchsable.h"

#include <utility>

#include "combat/weapons/WeaponInfoBase.h"
#include "progression/weapons/WeaponsUserManager.h"

WeaponsPurchsable::WeaponsPurchsable(std::shared_ptr<WeaponInfoBase> weapon_,
                                     Utilities::Shopping::PurchasableSaver& saver_)
    : weapon(std::move(weapon_)), saver(&saver_) {}

std::string WeaponsPurchsable::Id() const {
    return weapon ? weapon->id : std::string();
}

mpz_class WeaponsPurchsable::Cost() const {
    return weapon ? mpz_class(weapon->cost) : mpz_class(0);
}

void WeaponsPurchsable::Purchase(std::function<void()> onDone, std::function<void()> onError) {
    const std::string id = Id();
    // onDone travels on to UnlockWeapon, so a purchase whose unlock fails reports onError instead.
    PurchasableWithUserInfo::Purchase(
        [id, onDone, onError] { WeaponsUserManager::Instance().UnlockWeapon(id, onDone, onError); }, onError);
}
