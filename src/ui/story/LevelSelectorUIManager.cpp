/*
 * Builds the chapter buttons and keeps one selected level, from which the title and the level
 * buttons follow. Each selection goes through SetSelectedLevel, which stores the level and raises
 * OnChangeLevel for the chapter buttons and for HandleLevelChange. The first tick picks the
 * starting level: the next one to complete, or else the last completed.
 */
#include "ui/story/LevelSelectorUIManager.h"

#include "app/Helper.h"
#include "app/scenes/GameValues.h"
#include "platform/ui/LocalizedLabel.h"
#include "ui/story/ChapterSelectorUI.h"
#include "ui/story/LevelSelectorUI.h"
#include "ui/tabs/TemporaryPanel.h"
#include "ui/tabs/TemporaryPanelSwitcherManager.h"

void LevelSelectorUIManager::SetSelectedLevel(LevelPtr level) {
    // The new level is in place before the event, so a listener that calls SelectedLevel() already
    // sees it.
    LevelPtr old = std::exchange(m_selectedLevel, std::move(level));
    OnChangeLevel.Invoke(old, m_selectedLevel);
}

void LevelSelectorUIManager::ChangeSelectedChapter(const Chapter& chapter) {
    if (chapter.levels.empty()) return;
    SetSelectedLevel(chapter.levels.front().asset);
}

void LevelSelectorUIManager::OnFirstTick() {
    LevelManager = LevelManagerInfo::Instance();
    if (!LevelManager) return;
    // The chapter buttons and the handler below subscribe before the first selection; selecting
    // earlier would leave the title, the level buttons and the selected look unset.
    CreateChaptersUI();
    OnChangeLevel.Subscribe(
        *this, [this](const LevelPtr& old, const LevelPtr& now) { HandleLevelChange(old, now); });
    if (LevelPtr next = LevelManager->CurrentLevelToComplete()) {
        SetSelectedLevel(next);
    } else if (!LevelManager->CompletedLevels().empty()) {
        // The last completed level; the registry's lookup may know none.
        if (LevelPtr last = LevelManager->Get(LevelManager->CompletedLevels().back())) SetSelectedLevel(last);
    }
}

void LevelSelectorUIManager::CreateChaptersUI() {
    if (!LevelManager || !chaptersContainer) return;
    for (const Chapter& chapter : LevelManager->ChaptersList()) {
        auto* button = Utilities::Helper::CreateFromTemplate<ChapterSelectorUI>(
            chaptersContainer.Get(), chapterSelectorTemplate, "chapter_" + chapter.nameId);
        if (button) button->Setup(*this, chapter);
    }
}

void LevelSelectorUIManager::HandleLevelChange(const LevelPtr& old, const LevelPtr& now) {
    if (!now) return;
    if (title) title->SetId(now->GetChapter().nameId);
    // With no previous level the buttons are built at once; later, a move from the second to the
    // third level of one chapter leaves them in place.
    if (!old || old->GetChapter().id != now->GetChapter().id) CreateLevelsUI(now->GetChapter());
}

void LevelSelectorUIManager::CreateLevelsUI(const Chapter& chapter) {
    if (!PanelSwitcher) return;
    const Chapter shown = chapter;  // the chapter may belong to a level the panel's old buttons hold
    PanelSwitcher->Use([this, &shown](TemporaryPanel& panel) {
        engine::SceneObject* container = panel.Container();
        if (!container) return;
        for (const auto& level : shown.levels) {
            auto* button = Utilities::Helper::CreateFromTemplate<LevelSelectorUI>(
                container, levelSelectorTemplate, "level_" + shown.nameId);
            if (button) button->Setup(*this, level.asset);
        }
    });
}
