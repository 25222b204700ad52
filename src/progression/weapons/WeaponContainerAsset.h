#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/weapons/WeaponPurchasableLevel.h"

// One weapon line: levels bought in order, each holding an upgraded weapon. Its id keys the line in
// the "weapons" record and in the unlockables.
class WeaponContainerAsset : public engine::DataAsset,
                             public std::enable_shared_from_this<WeaponContainerAsset> {
public:
    enum class ShowInStoreType : int32_t { Always = 0, OnlyWhenUnlocked = 1, Never = 2 };

    std::string id;
    ShowInStoreType showInStoreType = ShowInStoreType::OnlyWhenUnlocked;
    std::vector<std::shared_ptr<WeaponPurchasableLevel>> purchasables;

    const std::vector<std::shared_ptr<WeaponPurchasableLevel>>& Levels() const { return purchasables; }
    // The weapon of each level, in level order.
    std::vector<std::shared_ptr<WeaponInfoBase>> Weapons() const;
    // The levels linked to their neighbours and to this line.
    std::vector<std::shared_ptr<Utilities::Shopping::PurchasableLevelBase>> GetPurchasables();

    // A copy gets levels of its own, so that linking it leaves the original's alone.
    WeaponContainerAsset() = default;
    WeaponContainerAsset(const WeaponContainerAsset& other);

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("showInStoreType", showInStoreType);
        v("purchasables", purchasables);
        DataAsset::Fields(v);
    }
};
