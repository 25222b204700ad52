#pragma once
#include <memory>
#include <string>

#include "progression/purchasable/PurchasableLevelsManagerBase.h"

class WeaponsDB;

// The weapon lines the player buys level by level with money, and the record "weapons" of the levels
// owned. Every player owns the first level of the default line.
class WeaponsPurchasableManager : public Utilities::Shopping::PurchasableLevelsManagerBase {
public:
    explicit WeaponsPurchasableManager(std::shared_ptr<const WeaponsDB> catalogue)
        : catalogue_(std::move(catalogue)) {}

    bool UseNetwork() const override { return false; }
    std::string FileName() const override;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelsSaver::SaveData_v1> DefaultData() const override;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelsSaver::SaveData> DefaultDataToRecover()
        const override;
    // One container per line of the catalogue, in catalogue order, then the saver.
    void Setup() override;

private:
    std::shared_ptr<const WeaponsDB> catalogue_;
};
