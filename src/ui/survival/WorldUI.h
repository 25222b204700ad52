#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/survival/SurvivalManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine
class ConfirmationMenu;
class LevelInfo;
class MenuBase;
class UIAnimator;
class WorldSectionUI;
class WorldSelectorUIManager;

// The survival map of one world: its sections side by side in a horizontal scroll, each a run of level
// nodes, built one node per frame behind a loader; scrolled to the current level when it is the
// current level's world. It is built again whenever its menu is entered (not when coming back from the
// restart dialog) and whenever another world is chosen. Its play button (and a section restart) plays
// the survival level from the main menu; when that match hands back, the map is shown again.
class WorldUI : public engine::Component {
public:
    const SurvivalWorldInfo* world = nullptr;
    engine::Ref<WorldSelectorUIManager> worldSelectorManager;
    engine::Template m_sectionUI;  // one section (a WorldSectionUI)
    engine::Ref<engine::RectTransform> m_Container;
    engine::Ref<UIAnimator> m_loaderAnimator;
    engine::Ref<engine::RectTransform> m_initialEmpty;
    engine::Ref<engine::RectTransform> m_endEmpty;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<engine::RectTransform> m_content;  // not used
    engine::Ref<MenuBase> m_menu;
    engine::Ref<ConfirmationMenu> m_confirmationDialogue;
    std::shared_ptr<LevelInfo> m_level;  // the survival level; the main menu's game mode when unset
    engine::Ref<engine::Button> m_playButton;

    std::vector<engine::Ref<WorldSectionUI>> _sections;
    engine::RoutineHandle generateRoutine;
    Survival::SurvivalManagerData data;  // the copy the level nodes share
    bool alreadySubscribedToSurvivalEvents = false;

    ConfirmationMenu* ConfirmationDialogue() const;

    void OnCreated() override;
    void OnFirstTick() override;
    void Setup(const SurvivalWorldInfo& shown);
    void Refresh();
    void Cancel();
    // Scrolls so that level number `levelNumber` (within the world) is in view.
    void ScrollTo(int32_t levelNumber);
    void HandleLevelChange(SurvivalManager::SurvivalLevelId old, SurvivalManager::SurvivalLevelId current);
    // Closes the map and plays the current survival level from the main menu.
    void PlayMatch();

private:
    void Clear();
    engine::Routine Build(Survival::SurvivalManagerData copy);
    bool hasRoutine_ = false;
    bool playing_ = false;  // a match started here is being played
};
