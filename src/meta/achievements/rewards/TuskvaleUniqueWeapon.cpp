/*
 * Claims a reward that raises one weapon line by a level through the weapons saver, and supplies
 * its icon, colour and name. Unlike the list reward, it does not ask first whether the line is
 * owned.
 */
#include "meta/achievements/rewards/TuskvaleUniqueWeapon.h"

#include <fmt/format.h>

#include "app/ColorHelper.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "persistence/Lifetime.h"
#include "progression/skills/ImprovementInfo.h"
#include "progression/weapons/WeaponsManager.h"

using Utilities::Saves::CallIfSet;

void TuskvaleUniqueWeapon::ClaimReward(Done callback, Error onError) {
    // The two values the saver reports are dropped, since Done takes no arguments.
    WeaponsManager::Instance().PurchaseManager.Saver()->UnlockNextLevel(
        value, [callback](auto&&, auto&&) { CallIfSet(callback); }, std::move(onError));
}
std::string TuskvaleUniqueWeapon::Thumbnail() const {
    return TuskvaleAchivementsManager::Instance().DB().weaponsIcon;
}
engine::Color TuskvaleUniqueWeapon::Color() const {
    return ColorHelper::ColorFromHex("B162FF");
}
std::string TuskvaleUniqueWeapon::NameId() const {
    return ImprovementInfo("achievements.reward.unique_weapons", "ACHIEVEMENT_AMOUNT", value).Text();
}
