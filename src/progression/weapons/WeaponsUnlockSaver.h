#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LocalBinarySaving.h"
#include "persistence/PlayCloudSave.h"
#include "persistence/SaveDataBase.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"
#include "platform/core/Event.h"

// The weapons unlocked one by one in the older ownership model (outside the levelled lines).
struct WeaponsUnlockSaveData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "WeaponsUnlockSaver+SaveData";
    std::vector<std::string> unlockedWeapons{"default_revolver"};
    template <class V>
    void Fields(V& v) {
        v("unlockedWeapons", unlockedWeapons);
        SaveDataBase::Fields(v);
    }
};

// The older one-file store of those weapons: "weapons2.save" on the device, the saved game of the same
// name for a signed-in player.
class WeaponsUnlockSaver : public Utilities::Saves::SaverFactoryWithUserInfo<WeaponsUnlockSaveData> {
public:
    using SaveData = WeaponsUnlockSaveData;

    class Local : public Utilities::Saves::LocalBinarySaving<SaveData> {
    public:
        std::string FileName() override;
        std::shared_ptr<SaveData> DefaultValue() override { return std::make_shared<SaveData>(); }
    };
    class Cloud : public Utilities::Saves::PlayCloudSave<SaveData> {
    public:
        Cloud() { Initializer(false); }
        std::string FileName() override;
        std::shared_ptr<SaveData> DefaultValue() override { return std::make_shared<SaveData>(); }
    };

    engine::Event<const std::string&> OnWeaponUnlocked;

    std::shared_ptr<Utilities::Saves::ISave<SaveData>> LocalSaver() override { return local_; }
    std::shared_ptr<Utilities::Saves::ISave<SaveData>> CloudSaver() override { return cloud_; }

    // Saved and announced only when the id is new.
    void Unlock(const std::string& id, DoneCallback onDone, ErrorCallback onError);
    void IsUnlocked(const std::string& id, std::function<void(bool)> onDone, ErrorCallback onError);
    void GetUnlockedWeapons(std::function<void(const std::vector<std::string>&)> onDone,
                            ErrorCallback onError);

private:
    std::shared_ptr<Local> local_ = std::make_shared<Local>();
    std::shared_ptr<Cloud> cloud_ = std::make_shared<Cloud>();
};
