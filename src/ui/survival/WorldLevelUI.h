#pragma once
#include <cstdint>
#include <vector>

#include "meta/survival/SurvivalManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine
class UIAnimator;
class WorldUI;

// One level node of the survival map, marked as the current level, as a level ahead of it (locked
// look), or, for the first level of a section already passed, with the restart of that section, which
// gives money back for the levels given up and then starts the match.
class WorldLevelUI : public engine::Component {
public:
    engine::Ref<engine::Label> m_levelText;
    engine::Ref<UIAnimator> m_isCurrentAnimator;
    engine::Ref<UIAnimator> m_startOfSectionAnimator;
    engine::Ref<UIAnimator> m_lockedAnimator;
    engine::Ref<engine::SceneObject> m_startOfSetionContainer;
    std::vector<engine::Ref<engine::Button>> m_restartSectionButtons;

    const SurvivalWorldSection* section = nullptr;
    Survival::SurvivalManagerData* saveData = nullptr;  // the world map's copy
    engine::Ref<WorldUI> _uiMngr;
    int32_t levelIndex = 0;
    int32_t levelNumberInSection = -1;
    int32_t levelNumberGlobal = -1;
    bool hasBeenSetup = false;
    int32_t moneyToGive = 0;

    bool IsCurrent() const;
    // The current level comes before this node: the node lies ahead of the player.
    bool PlayingOnPrevious() const;
    bool IsUnlocked() const;
    bool IsStartOfSection() const { return levelIndex == 0; }

    void Setup(const SurvivalWorldSection& shown, Survival::SurvivalManagerData* record, int32_t level,
               int32_t levelNumber, int32_t levelGlobalNumber, WorldUI& map);
    void UpdateUI(Survival::SurvivalManagerData* record);
    void Refresh();
    void OpenDialogue();
    void RestartSection();
    void HandleLevelChange(SurvivalManager::SurvivalLevelId old, SurvivalManager::SurvivalLevelId current);

private:
    int32_t WorldIndex() const;
};
