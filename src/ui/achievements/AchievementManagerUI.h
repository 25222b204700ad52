#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/achievements/AchievementComparer.h"
#include "ui/achievements/AchievementListGenerator.h"
#include "ui/achievements/AchievementRowProvider.h"

class AchievementRecyclingList;
class AchievementUI;
class MenuBase;
class RewardsUIIndicator;
class UIAnimator;

// The achievements screen: every time its menu is shown the list is built again (measured the first
// time, sorted each time) behind the loading indicator, and handed to the recycling list.
class AchievementManagerUI : public engine::Component {
public:
    using Generator = AchievementListGenerator;
    using Comparer = AchievementComparer;

    engine::Ref<MenuBase> menu;
    engine::Ref<UIAnimator> loadingAnimator;
    engine::Ref<RewardsUIIndicator> rewardsUIIndicator;
    engine::Ref<AchievementRecyclingList> list;

    const std::vector<std::shared_ptr<TuskvaleAchievementAssetBase>>& Achievements() const;
    Generator* GetGenerator() const { return generator.get(); }
    // Hands a row's rewards to the popups (for a designer's binding).
    void ShowRewards(const AchievementUI& row);

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    AchievementRowProvider uiDataProvider;
    std::unique_ptr<Generator> generator;
    engine::Subscription onShow_;
};
