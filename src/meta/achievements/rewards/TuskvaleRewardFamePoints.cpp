/*
 * Pays out fame through the XP manager and supplies the reward's icon, colour and text for
 * display.
 */
#include "meta/achievements/rewards/TuskvaleRewardFamePoints.h"

#include <fmt/format.h>

#include "app/ColorHelper.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "persistence/Lifetime.h"
#include "progression/skills/ImprovementInfo.h"
#include "progression/xp/XPManager.h"

using Utilities::Saves::CallIfSet;

void TuskvaleRewardFamePoints::ClaimReward(Done callback, Error onError) {
    // The int64_t result is dropped because Done takes no value. The callback is copied into the
    // lambda so it outlives this call, and CallIfSet allows for an empty one.
    XP::XPManager::Instance().IncreaseFame(
        amount, [callback](int64_t) { CallIfSet(callback); }, std::move(onError));
}
std::string TuskvaleRewardFamePoints::Thumbnail() const {
    return TuskvaleAchivementsManager::Instance().DB().fameIcon;
}
engine::Color TuskvaleRewardFamePoints::Color() const {
    return ColorHelper::ColorFromHex("FF6163");
}
std::string TuskvaleRewardFamePoints::NameId() const {
    return ImprovementInfo("achievements.reward.fame_points", "ACHIEVEMENT_AMOUNT", fmt::format("{}", amount))
        .Text();
}
