/*
 * Leads from a level to its weapon and on to an icon object, created from a template found by
 * name.
 */
#include "ui/shops/weapons/WeaponIcon.h"

#include "app/Helper.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/Templates.h"
#include "progression/weapons/WeaponPurchasableLevel.h"

namespace shops::weapons {

std::shared_ptr<WeaponInfoBase> WeaponOf(const Utilities::Shopping::PurchasableLevelContainer::Level& level) {
    // The cast gives null both for a null level and for a level that is not a weapon's.
    auto weaponLevel = std::dynamic_pointer_cast<WeaponPurchasableLevel>(level);
    return weaponLevel ? weaponLevel->weapon.asset : nullptr;
}

std::string IconTemplate(const WeaponInfoBase& weapon) {
    // An icon named Bow gives "Weapon Icon Bow".
    return "Weapon Icon " + weapon.icon;
}

void ShowIcon(engine::SceneObject* holder, const std::shared_ptr<WeaponInfoBase>& weapon) {
    if (!holder) return;
    // Clearing comes before the checks, so an old icon never stays behind when there is no new
    // one.
    Utilities::Helper::DestroyAllChildren(*holder);
    if (!weapon) return;
    const std::string name = IconTemplate(*weapon);
    if (engine::Templates::Exists(name))
        Utilities::Helper::CreateChild(holder, "Icon", engine::Template(name));
}

}  // namespace shops::weapons
