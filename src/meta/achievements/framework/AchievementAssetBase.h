#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/framework/AchievementRewardFactoryBase.h"
#include "platform/core/DataAsset.h"

namespace Quillmoss::Backend::Achievements {

class AchievementCompleterBase;

// One achievement as the editor describes it (id, thumbnail, rewards), with its run-time state: the
// completer that follows its game event, the last measured progress and whether it is completed and
// its rewards claimed. The state fields are read by the achievements screen's sorting worker; the main
// thread changes them only on completions, claims and measurements.
class AchievementAssetBase : public engine::DataAsset {
public:
    using RewardInfo = AchievementRewardFactoryBase::RewardInfo;
    using RewardPtr = std::shared_ptr<AchievementRewardBase>;

    int32_t Index = 0;
    std::string id;
    std::string thumbnail;
    bool sendToGooglePlay = true;
    std::vector<RewardInfo> rewardsInfo;
    std::shared_ptr<AchievementCompleterBase> Completer;
    float progress = 0.0f;
    bool HasRewards = false;
    bool IsCompleted = false;

    AchievementAssetBase() = default;
    AchievementAssetBase(const AchievementAssetBase& other);
    AchievementAssetBase& operator=(const AchievementAssetBase&) = delete;
    ~AchievementAssetBase() override;

    // id + ".name".
    virtual std::string NameId() const;
    // The description: the text id + ".content" as an improvement text without a value.
    virtual std::string ContentText() const;
    virtual std::shared_ptr<AchievementCompleterBase> CreateCompleter() = 0;

    // 1 once completed, else the last measured fraction.
    float Progress() const { return IsCompleted ? 1.0f : progress; }
    // Built from rewardsInfo on first use and kept. A reward whose description cannot be built is left
    // out (and logged), so the others can still be claimed.
    const std::vector<RewardPtr>& Rewards();
    // Numbers the asset and makes its completer (which subscribes to its game event).
    void Setup(int32_t index);
    void SetCompletedInfo(bool isCompleted, bool hasRewards);
    void SetProgress(float value) { progress = value; }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("thumbnail", thumbnail);
        v("sendToGooglePlay", sendToGooglePlay);
        v("rewardsInfo", rewardsInfo);
        DataAsset::Fields(v);
    }

private:
    std::vector<RewardPtr> rewards;
    bool rewardsBuilt = false;
};

}  // namespace Quillmoss::Backend::Achievements
