/*
 * Plays the rewards of a claimed achievement one after another from the place of its claim button.
 * ShowRewards collects them with their start points, ProcessRewards steps through them with a
 * pause between, and ProcessNextReward picks the form: a rising amount for gems and fame points,
 * or the weapons popup. The amounts are drawn with pooled texts, which ShowPoints takes, shows for
 * their time and gives back. The pools are made on the first tick.
 */
#include "ui/achievements/RewardsUIIndicator.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/rewards/TuskvaleRewardFamePoints.h"
#include "meta/achievements/rewards/TuskvaleRewardGems.h"
#include "meta/achievements/rewards/TuskvaleRewardUnlockWeapons.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"
#include "ui/achievements/AchievementUI.h"
#include "ui/achievements/AchievementUnlockWeaponUI.h"

void RewardsUIIndicator::OnFirstTick() {
    // Without a template there is no pool, and ShowPoints then ends without showing that kind of
    // reward.
    if (!gemsPointsUITemplate.empty()) gemsPool = std::make_unique<PointsUIPool>(gemsPointsUITemplate);
    if (!famePointsUITemplate.empty()) famePool = std::make_unique<PointsUIPool>(famePointsUITemplate);
}

void RewardsUIIndicator::OnRemoved() {
    if (gemsPool) gemsPool->Clear();
    if (famePool) famePool->Clear();
}

void RewardsUIIndicator::ShowRewards(const AchievementUI& row) {
    if (!row.Achievement()) return;
    const glm::vec2 button = row.RewardButtonPosition();
    std::vector<RewardUIInfo> infos;
    for (const auto& reward : row.Achievement()->Rewards()) {
        auto shown = std::dynamic_pointer_cast<TuskvaleRewardBase>(reward);
        if (!shown) continue;
        // The random sideways shift keeps the texts of one claim from all starting at the same
        // point.
        RewardUIInfo info{{button.x + engine::Random::Range(-kSpread, kSpread), button.y, 0.0f}, shown};
        // The weapons popup opens before the texts.
        if (std::dynamic_pointer_cast<TuskvaleRewardUnlockWeapons>(shown)) {
            // Gems, weapons, fame points become weapons, gems, fame points. Two weapon rewards
            // would come out in reverse, as each goes to the very front.
            infos.insert(infos.begin(), std::move(info));
        } else {
            infos.push_back(std::move(info));
        }
    }
    StartRoutine(ProcessRewards(std::move(infos)));
}

// The list is taken by value because the routine outlives the ShowRewards call that made it; the
// references in the loop point into the routine's own copy.
engine::Routine RewardsUIIndicator::ProcessRewards(std::vector<RewardUIInfo> infos) {
    for (const RewardUIInfo& info : infos) {
        ProcessNextReward(info);
        co_await engine::WaitForSeconds(kRewardDelay);
    }
}

void RewardsUIIndicator::ProcessNextReward(const RewardUIInfo& info) {
    const glm::vec3 at = info.buttonScreenPosition;
    PointsUIInfo points;
    points.speed = 1.0f;
    points.size = kPointsSize;
    if (auto gems = std::dynamic_pointer_cast<TuskvaleRewardGems>(info.reward)) {
        points.text = fmt::format("+{}", gems->amount);
        StartRoutine(ShowPoints(std::move(points), gemsPool.get(), at.x, at.y, at.z));
    } else if (auto fame = std::dynamic_pointer_cast<TuskvaleRewardFamePoints>(info.reward)) {
        points.text = fmt::format("+{}", fame->amount);
        StartRoutine(ShowPoints(std::move(points), famePool.get(), at.x, at.y, at.z));
    } else if (auto weapons = std::dynamic_pointer_cast<TuskvaleRewardUnlockWeapons>(info.reward)) {
        if (!unlockedUI || unlockedUI->InUse) return;
        std::vector<std::shared_ptr<WeaponContainerAsset>> containers;
        const auto catalogue = WeaponsManager::DB();
        for (const std::string& id : weapons->weaponsIds) {
            // An id without a container is left out, so the popup counts its slots from the
            // weapons that were found.
            if (auto container = catalogue ? catalogue->GetContainer(id) : nullptr)
                containers.push_back(std::move(container));
        }
        unlockedUI->UI_Initialize(containers);
    }
    // A reward of one weapon's next level shows nothing.
}

engine::Routine RewardsUIIndicator::ShowPoints(PointsUIInfo info, PointsUIPool* pool, float x, float y,
                                               float) {
    // Without a container of its own, the text is placed under this component's object.
    engine::SceneObject* container = pointsUIContainer ? pointsUIContainer.Get() : &Owner();
    PointsUI* item = pool ? pool->Spawn(container) : nullptr;
    if (!item) co_return;
    if (item->text) info.color = item->text->color;  // the template's colour
    // The text stands at that screen point in its container, wherever the container sits on the canvas.
    const auto* rect = container->GetComponent<engine::RectTransform>();
    // When the container has no rect, or the point cannot be converted, the text is placed by its
    // screen position instead.
    const auto local = rect ? rect->ScreenPointToLocal({x, y}) : std::nullopt;
    if (local) {
        item->Show(info, *local);
    } else {
        item->ShowScreenPos(info, {x, y});
    }
    // The text may be destroyed during the wait, which would leave the plain pointer dangling; the
    // Ref can be tested afterwards.
    engine::Ref<PointsUI> shown(item);
    // A higher speed shortens the stay: a showTime of 2 at speed 2 waits 1 s. ProcessNextReward
    // sets the speed to 1.
    co_await engine::WaitForSeconds(item->showTime / info.speed);
    if (!shown) co_return;
    shown->Hide();
    // The text goes back to the pool it came from, once that pool is confirmed to be one this
    // component still holds.
    if (pool == gemsPool.get() || pool == famePool.get()) pool->Despawn(shown.Get());
}
