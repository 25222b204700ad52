/*
 * Builds the shop's list by walking the catalogue and creating one entry from the template for
 * each line that has a saved container.
 */
#include "ui/shops/weapons/WeaponShoppingUI.h"

#include "app/Helper.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"
#include "ui/shops/weapons/WeaponPurchaserUI.h"

void WeaponShoppingUI::Setup() {
    // Set before the loop, so another call cannot add the entries twice.
    if (hasEvents) return;
    hasEvents = true;
    WeaponsManager& weapons = WeaponsManager::Instance();
    for (const auto& line : weapons.Catalogue()->purchasables) {
        if (!line) continue;
        auto container = weapons.PurchaseManager.Saver()->GetContainer(line.asset->id);
        if (!container) continue;
        if (auto* entry = Utilities::Helper::CreateFromTemplate<WeaponPurchaserUI>(
                m_container.Get(), m_weaponUI, "Weapon_" + line.asset->id))
            entry->Setup(container);
    }
}
