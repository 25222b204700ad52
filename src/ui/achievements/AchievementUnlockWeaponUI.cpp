/*
 * Runs the popup of unlocked weapons: UI_Initialize fills the slots and starts Show, and the
 * accept button starts Hide. InUse is set when the popup is filled and cleared when Hide ends or
 * the component is deactivated. UI_Initialize does not test it, so a caller has to check InUse
 * first.
 */
#include "ui/achievements/AchievementUnlockWeaponUI.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/weapons/WeaponContainerAsset.h"
#include "ui/UIAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/shops/weapons/WeaponIcon.h"

void AchievementUnlockWeaponUI::UI_Initialize(
    const std::vector<std::shared_ptr<WeaponContainerAsset>>& containers) {
    InUse = true;
    // The popup is filled anew for each unlock, while the click listener may be added just once.
    if (!initialized) {
        initialized = true;
        engine::Ref<AchievementUnlockWeaponUI> self(this);
        if (acceptBtn)
            acceptBtn->onClick.AddListener([self] {
                if (self) self->HandleAcceptBtn();
            });
        // The length of the popup's own animation is the wait in both Show and Hide; without an
        // animation it stays 0.
        if (showAnim && showAnim->LongestAnimation())
            animDelay = showAnim->LongestAnimation()->InfoBase().TotalTime();
    }
    // More weapons than slots: the first ones that fit are shown.
    weaponsAmount = static_cast<int32_t>(std::min(containers.size(), items.size()));
    // A single weapon gets a 500 square, two or more get 400 each.
    const float side = containers.size() == 1 ? kSingleSize : kSeveralSize;
    for (size_t j = 0; j < items.size(); ++j) {
        ItemUI& item = items[j];
        const bool used = j < containers.size() && containers[j];
        if (item.container) {
            item.container->Owner().SetActive(used);
            if (used) item.container->SetSizeDelta({side, side});
        }
        if (used && item.icon) {
            const auto& levels = containers[j]->Levels();
            shops::weapons::ShowIcon(&item.icon->Owner(),
                                     levels.empty() ? nullptr : shops::weapons::WeaponOf(levels.front()));
        }
        // Each slot starts hidden, so that Show can bring them in one by one.
        if (item.anim) item.anim->ForceSkipAnimation(false);
    }
    StartRoutine(Show());
}

engine::Routine AchievementUnlockWeaponUI::Show() {
    if (showAnim) showAnim->Show();
    co_await engine::WaitForSeconds(animDelay);
    // With 3 weapons and the default delay, the slots start at 0, 0.2 and 0.4 s after the wait
    // above, and the button at 0.6 s.
    for (int32_t j = 0; j < weaponsAmount && j < static_cast<int32_t>(items.size()); ++j) {
        if (items[j].anim) items[j].anim->Show();
        co_await engine::WaitForSeconds(delayBetweenShows);
    }
    if (buttonAnim) buttonAnim->Show();
}

void AchievementUnlockWeaponUI::HandleAcceptBtn() {
    // A repeated press starts the hiding over, so two Hide routines never run side by side from
    // here.
    if (hideRoutine) StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(Hide());
}

engine::Routine AchievementUnlockWeaponUI::Hide() {
    if (buttonAnim) buttonAnim->Hide();
    co_await engine::NextFrame();
    for (int32_t j = 0; j < weaponsAmount && j < static_cast<int32_t>(items.size()); ++j) {
        if (items[j].anim) items[j].anim->Hide();
    }
    if (showAnim) showAnim->Hide();
    co_await engine::WaitForSeconds(animDelay);
    hideRoutine = {};
    InUse = false;
}

// Resets the popup when it goes away without Hide reaching its end. Were InUse left set,
// RewardsUIIndicator would go on skipping weapon unlocks.
void AchievementUnlockWeaponUI::OnDeactivated() {
    hideRoutine = {};
    if (showAnim) showAnim->ForceSkipAnimation(false);
    InUse = false;
}
