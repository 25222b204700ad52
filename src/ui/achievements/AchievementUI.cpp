/*
 * Shows one achievement and lets its rewards be claimed. Setup takes the achievement, copies its
 * state into progressVal, isCompleted and hasRewards, and draws it at once; after that the
 * manager's events change those copies and UI_Update redraws with animation. A claim goes from the
 * button to the achievement's Completer, and the row turns to its claimed look when the claim
 * event arrives, not when the button is pressed. hasRewards means that the rewards have already
 * been received.
 */
#include "ui/achievements/AchievementUI.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/Helper.h"
#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "meta/achievements/framework/AchievementCompleterBase.h"
#include "meta/achievements/rewards/TuskvaleRewardBase.h"
#include "platform/core/SceneObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimator.h"
#include "ui/achievements/AchievementManagerUI.h"
#include "ui/achievements/AchievementRewardUI.h"
#include "ui/achievements/RewardsUIIndicator.h"
#include "ui/buttons/SelectableUILoader.h"

AchievementManagerUI* AchievementUI::Manager() const {
    return manager.Get();
}

glm::vec2 AchievementUI::RewardButtonPosition() const {
    if (!claimRewardBtn) return {0, 0};
    const auto* rect = claimRewardBtn->Owner().GetComponent<engine::RectTransform>();
    if (!rect) return {0, 0};
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 50) and (300,
    // 110) give (200, 80).
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

void AchievementUI::Setup(std::shared_ptr<TuskvaleAchievementAssetBase> asset, AchievementManagerUI* owner) {
    achievement = std::move(asset);
    manager = owner;
    // Opens claiming again for the achievement now in the row. The flag is cleared in the claim's
    // success callback alone, so a press after a failed claim is passed on again.
    claimable = true;
    if (claimRewardBtn) {
        engine::Ref<AchievementUI> self(this);
        claimRewardBtn->onSubmit = [self](Callback done, Callback error) {
            if (self) self->HandleClaimRewards(std::move(done), std::move(error));
        };
    }
    Initialize();
    InitializeUI();
}

void AchievementUI::Initialize() {
    // Setup runs each time the row is reused, but the subscriptions must be made once; without
    // this guard one event would be handled several times. The handlers compare ids with the
    // current achievement, so they need no renewal.
    if (isInitialized) return;
    isInitialized = true;
    auto& events = TuskvaleAchivementsManager::Instance();
    events.OnAchievementCompleted.Subscribe(
        *this, [this](const std::string& id) { HandleAchievementCompleted(id); });
    events.OnProgressUpdated.Subscribe(
        *this, [this](const std::string& id, float value) { HandleProgressUpdated(id, value); });
    events.OnRewardClaimed.Subscribe(*this, [this](const std::string& id) { HandleRewardClaimed(id); });
}

void AchievementUI::InitializeUI() {
    // Puts all three states out without animation, so nothing of the row's previous achievement
    // stays in sight, even when the new one is null.
    for (UIAnimator* animator : {claimRewardAnim.Get(), completedAnim.Get(), notCompletedAnim.Get()}) {
        if (animator) animator->ForceSkipAnimation(false);
    }
    if (!achievement) return;
    if (title) title->text = engine::Localization::Get(achievement->NameId());
    if (content) content->text = achievement->ContentText();
    if (thumbnail) thumbnail->sprite = achievement->thumbnail;
    if (rewardContainer) {
        // The container may still hold the rewards of the achievement shown before.
        Utilities::Helper::DestroyAllChildren(*rewardContainer);
        for (const auto& reward : achievement->Rewards()) {
            auto shown = std::dynamic_pointer_cast<TuskvaleRewardBase>(reward);
            if (!shown || !rewardTemplate) continue;
            auto* ui = Utilities::Helper::CreateFromTemplate<AchievementRewardUI>(
                rewardContainer.Get(), rewardTemplate, rewardTemplate.Name());
            if (ui) ui->Setup(shown);
        }
    }
    // A completed achievement reads 100% whatever progress is stored with it.
    progressVal = achievement->IsCompleted ? 1.0f : achievement->progress;
    isCompleted = achievement->IsCompleted;
    hasRewards = achievement->HasRewards;
    UI_Update(true);
}

void AchievementUI::UI_Update(bool skip) {
    if (progress) {
        // Cut toward zero: 99.9 % is not done yet.
        const int percent = static_cast<int>(std::clamp(progressVal, 0.0f, 1.0f) * 100.0f);
        progress->text = fmt::format("{}%", percent);
    }
    // Just one of the three states is on at a time: not completed, completed with rewards to
    // claim, or completed and claimed. With isCompleted true and hasRewards false, the claim
    // button is the one shown.
    UI_UpdateAnim(claimRewardAnim.Get(), isCompleted && !hasRewards, skip);
    UI_UpdateAnim(completedAnim.Get(), isCompleted && hasRewards, skip);
    UI_UpdateAnim(notCompletedAnim.Get(), !isCompleted, skip);
}

// With skip the end state is set at once, as a fresh set-up needs; otherwise the change is played
// as an animation.
void AchievementUI::UI_UpdateAnim(UIAnimator* animator, bool value, bool skip) {
    if (!animator) return;
    if (skip) {
        animator->ForceSkipAnimation(value);
    } else if (value) {
        animator->Show();
    } else {
        animator->Hide();
    }
}

void AchievementUI::HandleClaimRewards(Callback callback, Callback error) {
    // Only a completed achievement with its rewards still to claim pays, and only once per set-up:
    // a second press (or one on a row whose claim was made elsewhere) grants nothing again.
    if (!claimable || !achievement || !achievement->Completer || !achievement->IsCompleted ||
        achievement->HasRewards) {
        // A press that pays nothing still reports through the done callback and not as an error.
        if (callback) callback();
        return;
    }
    engine::Ref<AchievementUI> self(this);
    achievement->Completer->ClaimReward(
        [self, callback] {
            if (self) self->claimable = false;
            if (callback) callback();
        },
        std::move(error));
}

bool AchievementUI::Mine(const std::string& id) const {
    // The events carry the id of whichever achievement changed, so each handler asks this first
    // and ignores the others.
    return achievement && achievement->id == id;
}

void AchievementUI::HandleAchievementCompleted(const std::string& id) {
    if (!Mine(id)) return;
    isCompleted = true;
    UI_Update(false);
}

void AchievementUI::HandleProgressUpdated(const std::string& id, float value) {
    if (!Mine(id)) return;
    progressVal = value;
    UI_Update(false);
}

void AchievementUI::HandleRewardClaimed(const std::string& id) {
    if (!Mine(id)) return;
    // The popups start from the button's position, so they are launched before UI_Update begins to
    // hide the button.
    if (manager && manager->rewardsUIIndicator) manager->rewardsUIIndicator->ShowRewards(*this);
    hasRewards = true;
    UI_Update(false);
}
