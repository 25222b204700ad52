/*
 * Gives an achievement asset its run-time side: Setup numbers it and attaches the completer,
 * Rewards turns the editor's descriptions into reward objects when first asked, and
 * SetCompletedInfo takes over what the saver knows from the record.
 */
#include "meta/achievements/framework/AchievementAssetBase.h"

#include <fmt/format.h>

#include <stdexcept>

#include "meta/achievements/framework/AchievementCompleterBase.h"
#include "platform/core/Log.h"
#include "progression/skills/ImprovementInfo.h"

namespace Quillmoss::Backend::Achievements {

// A copy is the editor data alone: the run-time state (completer, rewards, progress) is the original's.
AchievementAssetBase::AchievementAssetBase(const AchievementAssetBase& other)
    : engine::DataAsset(other),
      Index(other.Index),
      id(other.id),
      thumbnail(other.thumbnail),
      sendToGooglePlay(other.sendToGooglePlay),
      rewardsInfo(other.rewardsInfo) {}

AchievementAssetBase::~AchievementAssetBase() {
    // The completer is shared and refers back to this asset, so it is told of the end before the
    // asset's members go.
    if (Completer) Completer->OnDestroy();
}

std::string AchievementAssetBase::NameId() const {
    return id + ".name";
}

std::string AchievementAssetBase::ContentText() const {
    return ImprovementInfo(id + ".content", "NO_TOKEN", 0.0f).Text();
}

const std::vector<AchievementAssetBase::RewardPtr>& AchievementAssetBase::Rewards() {
    if (rewardsBuilt) return rewards;
    // Set before the loop, so a list that comes out empty or short is final: a reward left out is
    // logged once and not tried again.
    rewardsBuilt = true;
    for (const RewardInfo& info : rewardsInfo) {
        try {
            rewards.push_back(AchievementRewardFactoryBase::ParseReward(info.type, info.args));
        } catch (const std::invalid_argument& e) {
            engine::Log::Error(fmt::format("Achievement \"{}\": a reward is left out: {}", id, e.what()));
        }
    }
    return rewards;
}

void AchievementAssetBase::Setup(int32_t index) {
    // The index comes first, so CreateCompleter already sees the asset's number.
    Index = index;
    Completer = CreateCompleter();
}

void AchievementAssetBase::SetCompletedInfo(bool isCompleted, bool hasRewards) {
    IsCompleted = isCompleted;
    HasRewards = hasRewards;
}

}  // namespace Quillmoss::Backend::Achievements
