#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LocalBinarySaving.h"
#include "persistence/PlayCloudSave.h"
#include "persistence/SaveDataBase.h"
#include "persistence/SavesFileNames.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"

// The ids of the completed story levels, as the one-file save "levels_v1.save" would hold them.
struct LevelSaveInfo : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "LevelSaver+LevelSaveInfo";
    static constexpr std::string_view BinaryArrays[] = {"levels"};
    std::vector<std::string> levels;
    template <class V>
    void Fields(V& v) {
        v("levels", levels);
        SaveDataBase::Fields(v);
    }
};

// The saver of completed story levels. The game makes none (the registry keeps its completed levels
// in memory), so "levels_v1.save" is never read or written.
class LevelSaver : public Utilities::Saves::SaverFactoryWithUserInfo<LevelSaveInfo> {
public:
    class Local : public Utilities::Saves::LocalBinarySaving<LevelSaveInfo> {
    public:
        std::string FileName() override { return std::string(Utilities::Saves::SavesFileNames::Level); }
        std::shared_ptr<LevelSaveInfo> DefaultValue() override { return std::make_shared<LevelSaveInfo>(); }
    };
    class Cloud : public Utilities::Saves::PlayCloudSave<LevelSaveInfo> {
    public:
        Cloud() { Initializer(false); }
        std::string FileName() override { return std::string(Utilities::Saves::SavesFileNames::Level); }
        std::shared_ptr<LevelSaveInfo> DefaultValue() override { return std::make_shared<LevelSaveInfo>(); }
    };

    std::shared_ptr<Utilities::Saves::ISave<LevelSaveInfo>> LocalSaver() override { return local_; }
    std::shared_ptr<Utilities::Saves::ISave<LevelSaveInfo>> CloudSaver() override { return cloud_; }

private:
    std::shared_ptr<Local> local_ = std::make_shared<Local>();
    std::shared_ptr<Cloud> cloud_ = std::make_shared<Cloud>();
};
