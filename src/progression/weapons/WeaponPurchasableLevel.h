#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/SerializableBigInteger.h"
#include "platform/core/DataAsset.h"
#include "progression/purchasable/PurchasableLevelBase.h"
#include "progression/weapons/WeaponImprovementFactory.h"

class WeaponContainerAsset;

// One level of a weapon line: its weapon and the improvements it adds to those of the levels before.
class WeaponPurchasableLevel : public Utilities::Shopping::PurchasableLevelBase {
public:
    engine::AssetRef<WeaponInfoBase> weapon;
    SerializableBigInteger cost;
    int32_t premiumCost = -1;
    std::vector<WeaponImprovementFactory::ImprovementInfo> improvements;

    std::string Id() const override { return weapon ? weapon->id : std::string(); }
    mpz_class Cost() const override { return cost.Amount(); }
    int32_t PremiumCost() const override { return premiumCost; }
    Utilities::Shopping::PurchasableSaver* Saver() override { return nullptr; }
    void SetLevel(const std::shared_ptr<PurchasableLevelBase>& previous,
                  const std::shared_ptr<PurchasableLevelBase>& next) override;

    // Built on first use.
    const std::vector<std::unique_ptr<WeaponImprovementBase>>& Improvements() const;
    // A fresh copy of `base` (this level's weapon when null) with the improvements of every level up
    // to this one applied in order. The caller owns it; the catalogue's asset is never changed.
    std::shared_ptr<WeaponInfoBase> GetModifiedWeapon(const std::shared_ptr<WeaponInfoBase>& base = nullptr);

    std::weak_ptr<WeaponContainerAsset> Container;
    std::shared_ptr<WeaponInfoBase> modifiedWeapon;

    template <class V>
    void Fields(V& v) {
        v("weapon", weapon);
        v("cost", cost);
        v("premiumCost", premiumCost);
        v("improvements", improvements);
    }

private:
    mutable std::vector<std::unique_ptr<WeaponImprovementBase>> improvements_;
    mutable bool built_ = false;
};
