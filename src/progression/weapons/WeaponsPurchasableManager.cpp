/*
 * Feeds the catalogue's weapon lines to the shared level-purchase code and supplies the record a
 * player starts from. The starting record exists in two layouts, SaveData_v1 with items held by
 * value and SaveData with items held by pointer, and both must grant the same level.
 */
#include "progression/weapons/WeaponsPurchasableManager.h"

#include "persistence/SaveKeys.h"
#include "progression/weapons/WeaponsDB.h"

using Utilities::Shopping::PurchasableLevelsSaver;

std::string WeaponsPurchasableManager::FileName() const {
    return SaveKeys::Weapons;
}

std::shared_ptr<PurchasableLevelsSaver::SaveData_v1> WeaponsPurchasableManager::DefaultData() const {
    auto record = std::make_shared<PurchasableLevelsSaver::SaveData_v1>();
    // Index 0 is the first level of the line.
    record->items.push_back({std::string(WeaponsDB::DefaultWeaponContainerId), 0});
    return record;
}

std::shared_ptr<PurchasableLevelsSaver::SaveData> WeaponsPurchasableManager::DefaultDataToRecover() const {
    auto record = std::make_shared<PurchasableLevelsSaver::SaveData>();
    record->saveId = std::string(Utilities::Saves::SaveDataBase::DefaultId);
    record->items.push_back(std::make_shared<PurchasableLevelsSaver::ContainerData>(
        PurchasableLevelsSaver::ContainerData{std::string(WeaponsDB::DefaultWeaponContainerId), 0}));
    return record;
}

void WeaponsPurchasableManager::Setup() {
    // Without a catalogue no line is added, but the base setup still runs. It comes last so that
    // the lines are already in place.
    if (catalogue_) {
        for (const auto& line : catalogue_->Purchasables())
            AddPurchasable(line->id, line->GetPurchasables());
    }
    PurchasableLevelsManagerBase::Setup();
}
