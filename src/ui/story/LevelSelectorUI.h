#pragma once
#include "match/levels/LevelManagerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class BarUI;
class LevelSelectorUIManager;
class UIAnimator;

// One numbered level button of the story selectors. Its look is fixed when it is made: locked, the next
// level to complete, and for an unlocked level the bar of its completed objectives. A click asks the
// registry to load the level.
class LevelSelectorUI : public engine::Component {
public:
    engine::Ref<engine::Label> lvlText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<UIAnimator> selectedAnim;
    engine::Ref<UIAnimator> lockedAnim;
    engine::Ref<UIAnimator> completedAnim;  // carried; nothing shows it
    engine::Ref<BarUI> progressUI;
    LevelManagerInfo::LevelPtr Level;
    engine::Ref<LevelSelectorUIManager> Manager;
    bool IsSelected = false;  // carried; nothing sets it

    void Setup(LevelSelectorUIManager& manager, LevelManagerInfo::LevelPtr level);
    void SetupInitialUI();
};
