#pragma once
#include <memory>
#include <optional>
#include <string>

#include "progression/purchasable/PurchasableLevelsManagerBase.h"

class SkinsDB;

// The skin lines the player buys level by level with gems, and the record "skins" of the levels owned.
// Every player owns the first level of the starter line; the older "purchased_skins.save" is converted
// into the record once.
class SkinsPurchasableManager : public Utilities::Shopping::PurchasableLevelsManagerBase {
public:
    explicit SkinsPurchasableManager(std::shared_ptr<const SkinsDB> catalogue)
        : catalogue_(std::move(catalogue)) {}

    bool UseNetwork() const override { return true; }
    std::string FileName() const override;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelsSaver::SaveData_v1> DefaultData() const override;
    std::optional<std::string> FileToRecover() const override;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelsSaver::SaveData> DefaultDataToRecover()
        const override;
    // One container per line of the catalogue, in catalogue order, then the saver.
    void Setup() override;

private:
    std::shared_ptr<const SkinsDB> catalogue_;
};
