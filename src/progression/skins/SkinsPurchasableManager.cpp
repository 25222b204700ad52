/*
 * Supplies what the generic level-purchase base needs for skins: the record's key, the older file
 * to convert, the starting data in both formats and the containers made from the catalogue.
 */
#include "progression/skins/SkinsPurchasableManager.h"

#include "persistence/SaveKeys.h"
#include "persistence/SavesFileNames.h"
#include "progression/skins/SkinsDB.h"

using Utilities::Shopping::PurchasableLevelsSaver;

std::string SkinsPurchasableManager::FileName() const {
    return SaveKeys::Skins;
}

std::optional<std::string> SkinsPurchasableManager::FileToRecover() const {
    return std::string(SavesFileNames::Skins);
}

std::shared_ptr<PurchasableLevelsSaver::SaveData_v1> SkinsPurchasableManager::DefaultData() const {
    auto record = std::make_shared<PurchasableLevelsSaver::SaveData_v1>();
    // The 0 is a level index, not a count: it stands for the first level as owned and nothing
    // above it.
    record->items.push_back({std::string(SkinsDB::DefaultPurchasableId), 0});
    return record;
}

std::shared_ptr<PurchasableLevelsSaver::SaveData> SkinsPurchasableManager::DefaultDataToRecover() const {
    auto record = std::make_shared<PurchasableLevelsSaver::SaveData>();
    record->saveId = std::string(Utilities::Saves::SaveDataBase::DefaultId);
    record->items.push_back(std::make_shared<PurchasableLevelsSaver::ContainerData>(
        PurchasableLevelsSaver::ContainerData{std::string(SkinsDB::DefaultPurchasableId), 0}));
    return record;
}

void SkinsPurchasableManager::Setup() {
    // Without a catalogue no container is added, but the base setup below still runs.
    if (catalogue_) {
        for (const auto& line : catalogue_->Purchasables()) {
            if (line) AddPurchasable(line->id, line->GetPurchasables());
        }
    }
    PurchasableLevelsManagerBase::Setup();
}
