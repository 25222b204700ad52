#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/DataAsset.h"
#include "progression/weapons/WeaponContainerAsset.h"

// The weapons catalogue: the weapon lines and the weapons outside any line, with lookups by id.
class WeaponsDB : public engine::DataAsset {
public:
    static constexpr std::string_view DefaultWeaponId = "default_weapon.0";
    static constexpr std::string_view DefaultWeaponContainerId = "default_weapon";

    std::vector<engine::AssetRef<WeaponInfoBase>> list;
    std::vector<engine::AssetRef<WeaponContainerAsset>> purchasables;

    // Weapon id to weapon, built on first use (and the level holding each line weapon); throws
    // std::invalid_argument for an id used twice.
    const std::map<std::string, std::shared_ptr<WeaponInfoBase>, std::less<>>& DB() const;
    const std::map<std::string, std::shared_ptr<WeaponPurchasableLevel>, std::less<>>& PurchasablesDB() const;
    const std::map<std::string, std::shared_ptr<WeaponContainerAsset>, std::less<>>& ContainersDB() const;
    std::vector<std::shared_ptr<WeaponContainerAsset>> Purchasables() const;

    // None for an unknown id. With modifyWeapon, a line weapon comes as a fresh upgraded copy; any
    // other answer is the catalogue's own asset.
    std::shared_ptr<WeaponInfoBase> Get(std::string_view id, bool modifyWeapon) const;
    std::shared_ptr<WeaponContainerAsset> GetContainer(std::string_view id) const;

    template <class V>
    void Fields(V& v) {
        v("list", list);
        v("purchasables", purchasables);
        DataAsset::Fields(v);
    }

private:
    mutable std::map<std::string, std::shared_ptr<WeaponInfoBase>, std::less<>> table_;
    mutable std::map<std::string, std::shared_ptr<WeaponPurchasableLevel>, std::less<>> levels_;
    mutable std::map<std::string, std::shared_ptr<WeaponContainerAsset>, std::less<>> containers_;
    mutable bool built_ = false;
    mutable bool containersBuilt_ = false;
};
