/*
 * Claims a reward by walking a list of weapon line ids, asking the saver for each line's level and
 * unlocking where there is none. The next id is taken only after the saver has answered for the
 * current one. An error ends the walk, and nothing here takes back the lines already unlocked.
 */
#include "meta/achievements/rewards/TuskvaleRewardUnlockWeapons.h"

#include <deque>
#include <memory>

#include <fmt/format.h>

#include "app/ColorHelper.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "persistence/Lifetime.h"
#include "progression/skills/ImprovementInfo.h"
#include "progression/weapons/WeaponsManager.h"

using Utilities::Saves::CallIfSet;

namespace {

Utilities::Shopping::PurchasableLevelsSaver& WeaponLevels() {
    return *WeaponsManager::Instance().PurchaseManager.Saver();
}

// One line after the other: an owned line is passed over, a line without a level gets its first.
void UnlockNext(std::shared_ptr<std::deque<std::string>> queue, std::function<void()> callback,
                std::function<void()> onError) {
    if (queue->empty()) return CallIfSet(callback);
    const std::string id = queue->front();
    queue->pop_front();
    // Holds the shared queue, so the remaining ids outlive this call until the saver answers.
    auto next = [queue, callback, onError] { UnlockNext(queue, callback, onError); };
    WeaponLevels().GetContainerLevel(
        id,
        [id, next, onError](auto level) {
            if (level) return next();
            WeaponLevels().UnlockNextLevel(
                id, [next](auto&&, auto&&) { next(); }, onError);
        },
        onError);
}

}  // namespace

void TuskvaleRewardUnlockWeapons::ClaimReward(Done callback, Error onError) {
    // The walk empties a copy; weaponsIds stays whole, so a repeated claim starts from the first
    // id and passes over lines that got their level.
    UnlockNext(std::make_shared<std::deque<std::string>>(weaponsIds.begin(), weaponsIds.end()),
               std::move(callback), std::move(onError));
}
std::string TuskvaleRewardUnlockWeapons::Thumbnail() const {
    return TuskvaleAchivementsManager::Instance().DB().weaponsIcon;
}
engine::Color TuskvaleRewardUnlockWeapons::Color() const {
    return engine::Color::White();
}
std::string TuskvaleRewardUnlockWeapons::NameId() const {
    return ImprovementInfo("achievements.reward.weapons_store", "NONE", std::string("NONE")).Text();
}
