#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"

namespace Quillmoss::Backend::Achievements {

class AchievementsDB;

// One completed achievement in the record; hasReward once its rewards were claimed.
struct AchievementInfo {
    std::string id;
    bool hasReward = false;
    float progress = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("hasReward", hasReward);
        v("progress", progress);
    }
};

// The record "achievements": the completed achievements in completion order, each id once.
struct AchievementSaveData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Quillmoss.Backend.Achievements.AchievementSaver+SaveData";
    std::vector<AchievementInfo> completedAchievements;
    std::vector<AchievementInfo> achievementsProgress;  // never filled
    std::optional<std::string> metadata;                // never set
    std::optional<std::string> newVar;                  // never set
    template <class V>
    void Fields(V& v) {
        v("completedAchievements", completedAchievements);
        v("achievementsProgress", achievementsProgress);
        v("metadata", metadata);
        v("newVar", newVar);
        SaveDataBase::Fields(v);
    }
};

// The saver of the achievements record. The first load after creation (or after the cache was
// cleared) pushes the stored state into the catalogue's assets. A completion or a claim saves a changed
// copy of the list (a list handed out earlier never changes under its reader); the map, the asset and
// the events change only once the save succeeded, and a failed save leaves the cached record as stored.
class AchievementSaver : public Utilities::Saves::DocumentSaver<AchievementSaveData> {
public:
    using SaveData = AchievementSaveData;
    using AchievementInfo = Achievements::AchievementInfo;
    using BoolCallback = std::function<void(bool)>;
    using ListCallback = std::function<void(const std::vector<AchievementInfo>&)>;

    explicit AchievementSaver(AchievementsDB& db);

    AchievementsDB& db;
    std::map<std::string, AchievementInfo> CompletedAchievements;
    engine::Event<const std::string&> OnAchievementCompleted;
    engine::Event<const std::string&> OnRewardClaimed;

    void Load(LoadCallback onDone, ErrorCallback onError) override;
    // newlyCompleted is false (and nothing is saved or raised) for an id already completed.
    void CompleteAchievement(const std::string& id, BoolCallback callback, ErrorCallback error);
    // An id not completed, or already claimed, goes to the error callback and saves nothing.
    void ClaimReward(const std::string& id, DoneCallback callback, ErrorCallback error);
    void GetCompletedAchievements(ListCallback callback, ErrorCallback error);
    void IsCompleted(const std::string& id, BoolCallback callback, ErrorCallback error);
    // True when the id is completed and its rewards claimed.
    void HasReward(const std::string& id, BoolCallback callback, ErrorCallback error);
    void ClearCache() override;

private:
    bool mapBuilt_ = false;
};

}  // namespace Quillmoss::Backend::Achievements
