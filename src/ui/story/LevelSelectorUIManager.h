#pragma once
#include <memory>

#include "match/levels/LevelManagerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace engine {
class LocalizedLabel;
}
class TemporaryPanelSwitcherManager;

// The story selectors: a button per chapter of the level registry and, for the selected level's chapter,
// a numbered button per level on a panel of its own. Choosing a chapter selects its first level; the
// level buttons are built again only when the selection moves to another chapter.
class LevelSelectorUIManager : public engine::Component {
public:
    using LevelPtr = LevelManagerInfo::LevelPtr;

    engine::Template levelSelectorTemplate;
    engine::Template chapterSelectorTemplate;
    engine::Ref<engine::SceneObject> chaptersContainer;
    engine::Ref<TemporaryPanelSwitcherManager> PanelSwitcher;
    engine::Ref<engine::LocalizedLabel> title;
    // (previous, new) on every selection, also when it does not change.
    engine::Event<const LevelPtr&, const LevelPtr&> OnChangeLevel;
    LevelManagerInfo* LevelManager = nullptr;

    const LevelPtr& SelectedLevel() const { return m_selectedLevel; }
    void SetSelectedLevel(LevelPtr level);
    // The selected level's chapter; none while nothing is selected.
    const Chapter* SelectedChapter() const {
        return m_selectedLevel ? &m_selectedLevel->GetChapter() : nullptr;
    }

    // A chapter without levels cannot be chosen.
    void ChangeSelectedChapter(const Chapter& chapter);
    void ChangeSelectedLevel(LevelPtr level) { SetSelectedLevel(std::move(level)); }
    void CreateChaptersUI();
    void CreateLevelsUI(const Chapter& chapter);

    void OnFirstTick() override;

private:
    void HandleLevelChange(const LevelPtr& old, const LevelPtr& now);
    LevelPtr m_selectedLevel;
};
