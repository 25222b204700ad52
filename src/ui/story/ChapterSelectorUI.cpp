/*
 * Ties one chapter button to the selector manager in both directions. A click hands the chapter to
 * the manager, and the selected look follows from the manager's level-change event, so a selection
 * made elsewhere shows here too. The locked look is decided during Setup, not by that event.
 */
#include "ui/story/ChapterSelectorUI.h"

#include "app/ColorHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIAnimator.h"
#include "ui/story/LevelSelectorUIManager.h"

void ChapterSelectorUI::Setup(LevelSelectorUIManager& manager, const Chapter& shown) {
    Manager = &manager;
    chapter = shown;
    manager.OnChangeLevel.Subscribe(
        *this, [this](const LevelManagerInfo::LevelPtr& old, const LevelManagerInfo::LevelPtr& now) {
            UpdateUI(old, now);
        });
    engine::Ref<ChapterSelectorUI> self(this);
    if (selectButton)
        selectButton->onClick.AddListener([self] {
            if (self && self->Manager) self->Manager->ChangeSelectedChapter(self->chapter);
        });
    SetupInitialUI();
}

void ChapterSelectorUI::SetupInitialUI() {
    // A chapter with no levels counts as locked, and the first test keeps front() off an empty
    // list.
    const bool unlocked =
        !chapter.levels.empty() && chapter.levels.front() && chapter.levels.front()->IsUnlocked();
    if (unlocked) return;
    if (lockedAnim) lockedAnim->Show();
    if (selectButton) selectButton->SetInteractable(false);
}

void ChapterSelectorUI::UpdateUI(const LevelManagerInfo::LevelPtr& old,
                                 const LevelManagerInfo::LevelPtr& now) {
    // A move within one chapter changes nothing here; going from chapter A to B, A's button hides
    // its look and B's shows it.
    if (!now || (old && old->GetChapter().id == now->GetChapter().id)) return;
    if (chapterIcon) chapterIcon->color = ColorHelper::ColorFromHex(chapter.icon);
    if (now->GetChapter().id == chapter.id) {
        if (selectedAnim) selectedAnim->Show();
        IsSelected = true;
    }
    if (old && old->GetChapter().id == chapter.id) {
        if (selectedAnim) selectedAnim->Hide();
        IsSelected = false;
    }
}
