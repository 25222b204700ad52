#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LocalBinarySaving.h"
#include "persistence/PlayCloudSave.h"
#include "persistence/SaveDataBase.h"
#include "persistence/savers/CloudSaverBaseWithRecoveryFromCloud.h"
#include "persistence/savers/ConvertingStore.h"
#include "persistence/savers/LocalSaverBaseWithRecoveryFromBinary.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"
#include "platform/core/Event.h"

namespace Utilities::Tutorial {

// The completed tutorial steps (in completion order, an id may repeat) and the unlocked features
// (each once) of the player.
struct FeaturesSaveData_v1 : Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Tutorial.FeaturesSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "features_saver_1";
    std::vector<std::string> features;
    std::vector<std::string> tutorials;
    std::string extraData;  // reserved, never written
    template <class V>
    void Fields(V& v) {
        v("features", features);
        v("tutorials", tutorials);
        v("extraData", extraData);
        SaveDataBase::Fields(v);
    }
};

// The same, as the older one-file save "features.save" held it; only read, once, for conversion.
struct FeaturesSaveData : Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Tutorial.FeaturesSaver+SaveData";
    std::vector<std::string> features;
    std::vector<std::string> tutorials;
    template <class V>
    void Fields(V& v) {
        v("features", features);
        v("tutorials", tutorials);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "features", with the sets of its ids kept in memory. Every operation loads
// the record first; the sets and the events change only after a successful save.
class FeaturesSaver : public Saves::SaverFactoryWithUserInfo<FeaturesSaveData_v1> {
public:
    using SaveData_v1 = FeaturesSaveData_v1;
    using SaveData = FeaturesSaveData;
    using BoolCallback = std::function<void(bool)>;

    class LocalOld : public Saves::LocalBinarySaving<SaveData> {
    public:
        std::string FileName() override;
        std::shared_ptr<SaveData> DefaultValue() override { return std::make_shared<SaveData>(); }
    };
    // Opened without forcing the network.
    class CloudOld : public Saves::PlayCloudSave<SaveData> {
    public:
        CloudOld() { Initializer(false); }
        std::string FileName() override;
        std::shared_ptr<SaveData> DefaultValue() override { return std::make_shared<SaveData>(); }
    };
    using Local = Saves::ConvertingStore<Saves::LocalSaverBaseWithRecoveryFromBinary<SaveData_v1, SaveData>,
                                         SaveData_v1, SaveData>;
    using Cloud = Saves::ConvertingStore<Saves::CloudSaverBaseWithRecoveryFromCloud<SaveData_v1, SaveData>,
                                         SaveData_v1, SaveData>;

    FeaturesSaver();

    std::shared_ptr<Saves::ISave<SaveData_v1>> LocalSaver() override { return local_; }
    std::shared_ptr<Saves::ISave<SaveData_v1>> CloudSaver() override { return cloud_; }

    engine::Event<const std::string&> OnFeatureUnlocked;
    engine::Event<const std::string&> OnTutorialCompleted;

    // Filled from the record on the first load after creation or after the cache was cleared.
    const std::set<std::string>& Features() const { return features_; }
    const std::set<std::string>& Tutorials() const { return tutorials_; }

    void Load(LoadCallback onDone, ErrorCallback onError) override;
    void IsFeatureUnlocked(const std::string& id, BoolCallback callback, ErrorCallback error);
    void IsTutorialCompleted(const std::string& id, BoolCallback callback, ErrorCallback error);
    // A feature already unlocked is not saved again and raises nothing.
    void UnlockFeatures(const std::string& id, DoneCallback onDone, ErrorCallback onError);
    // Recorded every time, also for a step completed before.
    void CompleteTutorial(const std::string& id, DoneCallback callback, ErrorCallback onError);
    // Forgets the sets too, so that the next load fills them from the record now current.
    void ClearCache() override;

private:
    static std::shared_ptr<SaveData_v1> Convert(const SaveData& previous);
    // Saves a changed copy of the list with the id at its end; then the set, the event and onDone.
    void Append(const Record& record, const std::string& id, std::vector<std::string> SaveData_v1::*list,
                std::set<std::string>& set, engine::Event<const std::string&>& event, DoneCallback onDone,
                ErrorCallback onError);

    std::shared_ptr<Local> local_;
    std::shared_ptr<Cloud> cloud_;
    std::set<std::string> features_;
    std::set<std::string> tutorials_;
    bool setsFilled_ = false;
};

}  // namespace Utilities::Tutorial
