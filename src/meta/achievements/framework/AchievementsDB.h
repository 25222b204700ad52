#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/framework/AchievementAssetBase.h"
#include "platform/core/DataAsset.h"

namespace Quillmoss::Backend::Achievements {

// The catalogue of achievements, in list order, with the thumbnails of the reward kinds.
class AchievementsDB : public engine::DataAsset {
public:
    std::vector<engine::AssetRef<AchievementAssetBase>> list;
    std::string gemsIcon;
    std::string weaponsIcon;
    std::string fameIcon;

    // Numbers every achievement by its place and makes its completer.
    void Setup();
    // Clears every completer's completed flag (a change of user reloads the record).
    void Refresh();
    // Drops every completer (they stop following their events).
    void Teardown();
    // Every achievement under its id, built on first use.
    const std::map<std::string, std::shared_ptr<AchievementAssetBase>>& DB();
    std::shared_ptr<AchievementAssetBase> Find(const std::string& id);

    template <class V>
    void Fields(V& v) {
        v("list", list);
        v("gemsIcon", gemsIcon);
        v("weaponsIcon", weaponsIcon);
        v("fameIcon", fameIcon);
        DataAsset::Fields(v);
    }

private:
    std::map<std::string, std::shared_ptr<AchievementAssetBase>> db;
    bool dbBuilt = false;
};

}  // namespace Quillmoss::Backend::Achievements
