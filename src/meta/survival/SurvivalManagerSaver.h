#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "meta/survival/SurvivalManagerData.h"
#include "persistence/LocalBinarySaving.h"
#include "persistence/PlayCloudSave.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"

// The saver of the survival progress: the one-file save "survival2.save" on the device, and a saved
// game of the same name for a signed-in player. A change is made on a copy of the record, so the cached
// record keeps agreeing with the stored one when a save fails.
class SurvivalManagerSaver
    : public Utilities::Saves::SaverFactoryWithUserInfo<Survival::SurvivalManagerData> {
public:
    using Data = Survival::SurvivalManagerData;
    using CoordinatesCallback = std::function<void(int32_t world, int32_t section, int32_t level)>;

    class Local : public Utilities::Saves::LocalBinarySaving<Data> {
    public:
        std::string FileName() override;
        std::shared_ptr<Data> DefaultValue() override { return std::make_shared<Data>(); }
    };
    class Cloud : public Utilities::Saves::PlayCloudSave<Data> {
    public:
        Cloud() { Initializer(false); }
        std::string FileName() override;
        std::shared_ptr<Data> DefaultValue() override { return std::make_shared<Data>(); }
    };

    std::shared_ptr<Utilities::Saves::ISave<Data>> LocalSaver() override { return _local; }
    std::shared_ptr<Utilities::Saves::ISave<Data>> CloudSaver() override { return _cloud; }

    std::shared_ptr<Data> DefaultValue() { return _local->DefaultValue(); }
    void GetCurrentLevel(CoordinatesCallback onDone, ErrorCallback onError);
    void GetUnlockedLevel(CoordinatesCallback onDone, ErrorCallback onError);
    void ChangeCurrent(int32_t world, int32_t section, int32_t level, DoneCallback onDone,
                       ErrorCallback onError);
    void Unlock(int32_t world, int32_t section, int32_t level, bool alsoUpdateCurrent, DoneCallback onDone,
                ErrorCallback onError);

private:
    // Loads, changes a copy of the record and saves the copy.
    void Change(std::function<void(Data&)> change, DoneCallback onDone, ErrorCallback onError);

    std::shared_ptr<Local> _local = std::make_shared<Local>();
    std::shared_ptr<Cloud> _cloud = std::make_shared<Cloud>();
};
