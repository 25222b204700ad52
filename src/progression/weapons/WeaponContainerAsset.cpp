/*
 * Copies a weapon line and links its levels into a chain, which the levels need to add up their
 * improvements.
 */
#include "progression/weapons/WeaponContainerAsset.h"

// The enable_shared_from_this base starts fresh, so the copy has its own ownership. Only the
// levels' data fields are carried over; links, Container and built improvements are not, so the
// copy needs its own GetPurchasables call.
WeaponContainerAsset::WeaponContainerAsset(const WeaponContainerAsset& other)
    : engine::DataAsset(other),
      std::enable_shared_from_this<WeaponContainerAsset>(),
      id(other.id),
      showInStoreType(other.showInStoreType) {
    for (const auto& level : other.purchasables) {
        auto copy = std::make_shared<WeaponPurchasableLevel>();
        copy->weapon = level->weapon;
        copy->cost = level->cost;
        copy->premiumCost = level->premiumCost;
        copy->improvements = level->improvements;
        purchasables.push_back(copy);
    }
}

std::vector<std::shared_ptr<WeaponInfoBase>> WeaponContainerAsset::Weapons() const {
    std::vector<std::shared_ptr<WeaponInfoBase>> out;
    for (const auto& level : purchasables)
        out.push_back(level->weapon.asset);
    return out;
}

std::vector<std::shared_ptr<Utilities::Shopping::PurchasableLevelBase>>
WeaponContainerAsset::GetPurchasables() {
    std::vector<std::shared_ptr<Utilities::Shopping::PurchasableLevelBase>> out(purchasables.begin(),
                                                                                purchasables.end());
    std::weak_ptr<WeaponContainerAsset> self = weak_from_this();
    for (size_t i = 0; i < purchasables.size(); ++i) {
        // Of three levels, the first gets (null, second), the second (first, third) and the third
        // (second, null). SetLevel also drops what a level has built so far.
        purchasables[i]->SetLevel(i > 0 ? out[i - 1] : nullptr, i + 1 < out.size() ? out[i + 1] : nullptr);
        // Weak, because the line owns its levels and a shared_ptr back would keep both alive for
        // good.
        purchasables[i]->Container = self;
    }
    return out;
}
