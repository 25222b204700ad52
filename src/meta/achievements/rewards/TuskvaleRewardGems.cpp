/*
 * Pays out gems through the user's gem management and supplies the reward's icon, colour and text
 * for display.
 */
#include "meta/achievements/rewards/TuskvaleRewardGems.h"

#include <fmt/format.h>

#include "app/ColorHelper.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "persistence/Lifetime.h"
#include "persistence/user/UserInfo.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/ImprovementInfo.h"

using Utilities::Saves::CallIfSet;

void TuskvaleRewardGems::ClaimReward(Done callback, Error onError) {
    auto* gems = UserInfo::GemsManagement();
    // Without gem management nothing is paid: the claim ends through onError, and callback is not
    // called.
    if (!gems) return CallIfSet(onError);
    gems->AddMoney(
        mpz_class(fmt::format("{}", amount)), [callback](const mpz_class&) { CallIfSet(callback); },
        std::move(onError));
}
std::string TuskvaleRewardGems::Thumbnail() const {
    return TuskvaleAchivementsManager::Instance().DB().gemsIcon;
}
engine::Color TuskvaleRewardGems::Color() const {
    return ColorHelper::ColorFromHex("00C079");
}
std::string TuskvaleRewardGems::NameId() const {
    return ImprovementInfo("achievements.reward.gems", "ACHIEVEMENT_AMOUNT", fmt::format("{}", amount))
        .Text();
}
