#pragma once
#include "match/levels/Chapter.h"
#include "match/levels/LevelManagerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class LevelSelectorUIManager;
class UIAnimator;

// One chapter button of the story selectors: locked while its first level is, selected while the
// selected level is one of its own. A click selects the chapter's first level.
class ChapterSelectorUI : public engine::Component {
public:
    engine::Ref<engine::Button> selectButton;
    engine::Ref<UIAnimator> selectedAnim;
    engine::Ref<UIAnimator> lockedAnim;
    engine::Ref<UIAnimator> completedAnim;  // carried; nothing shows it
    engine::Ref<engine::Image> chapterIcon;
    Chapter chapter;
    engine::Ref<LevelSelectorUIManager> Manager;
    bool IsSelected = false;

    void Setup(LevelSelectorUIManager& manager, const Chapter& shown);
    void SetupInitialUI();
    void UpdateUI(const LevelManagerInfo::LevelPtr& old, const LevelManagerInfo::LevelPtr& now);
};
