/*
 * Wires the achievements screen together: the first tick gives the row provider its screen and
 * list and makes the generator that feeds it, then has each showing of the menu start a build.
 * Removal cancels a build and drops the menu listener.
 */
#include "ui/achievements/AchievementManagerUI.h"

#include "ui/MenuBase.h"
#include "ui/achievements/AchievementRecyclingList.h"
#include "ui/achievements/RewardsUIIndicator.h"

const std::vector<std::shared_ptr<TuskvaleAchievementAssetBase>>& AchievementManagerUI::Achievements() const {
    // The result is a reference, so the empty list handed out before the generator exists has to
    // outlive the call.
    static const std::vector<std::shared_ptr<TuskvaleAchievementAssetBase>> none;
    return generator ? generator->achievements : none;
}

void AchievementManagerUI::ShowRewards(const AchievementUI& row) {
    if (rewardsUIIndicator) rewardsUIIndicator->ShowRewards(row);
}

void AchievementManagerUI::OnFirstTick() {
    // The screen draws over the rest of its frame (its way back), so that its popup covers that too.
    Owner().SetAsLastSibling();
    uiDataProvider.manager = this;
    uiDataProvider.list = list;
    generator = std::make_unique<Generator>(*this, uiDataProvider);
    generator->loadingAnim = loadingAnimator;
    if (menu) {
        engine::Ref<AchievementManagerUI> self(this);
        onShow_ = menu->onShow.AddListener([self] {
            if (self && self->generator) self->generator->StartGeneration();
        });
    }
}

void AchievementManagerUI::OnRemoved() {
    if (generator) generator->CancelGeneration();
    if (menu) menu->onShow.RemoveListener(onShow_);
}
