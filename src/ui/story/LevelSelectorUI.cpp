/*
 * Prepares one level button in a single pass: its number, its locked or next-level look, and a
 * progress bar filled later by a callback. Nothing here listens for level changes, so the look
 * stays as first set. Setup stores the level before SetupInitialUI, which does nothing without
 * one.
 */
#include "ui/story/LevelSelectorUI.h"

#include <memory>
#include <string>

#include "match/objectives/ObjectivesManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"
#include "ui/story/LevelSelectorUIManager.h"

void LevelSelectorUI::Setup(LevelSelectorUIManager& manager, LevelManagerInfo::LevelPtr level) {
    Manager = &manager;
    Level = std::move(level);
    engine::Ref<LevelSelectorUI> self(this);
    if (selectButton)
        selectButton->onClick.AddListener([self] {
            if (!self || !self->Level) return;
            if (LevelManagerInfo* registry = LevelManagerInfo::Instance())
                registry->LoadStoryLevel(self->Level->id);
        });
    SetupInitialUI();
}

void LevelSelectorUI::SetupInitialUI() {
    if (!Level) return;
    if (lvlText) lvlText->text = std::to_string(Level->IndexInChapter() + 1);
    const bool unlocked = Level->IsUnlocked();
    if (!unlocked) {
        if (lockedAnim) lockedAnim->Show();
        if (selectButton) selectButton->SetInteractable(false);
    }
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    LevelManagerInfo::LevelPtr next = registry ? registry->CurrentLevelToComplete() : nullptr;
    if (next && next->id == Level->id && selectedAnim) selectedAnim->Show();
    // The bar stays hidden until its callback has a count to show; a locked level returns below
    // without asking for one.
    if (progressUI) progressUI->Owner().SetActive(false);
    if (!unlocked) return;
    // This pointer addresses the level's own objectives but shares ownership of the level, so the
    // level stays alive as long as the callback holds it.
    std::shared_ptr<ObjectivesManager> objectives(Level, &Level->objectives);
    engine::Ref<LevelSelectorUI> self(this);
    objectives->Initialize([self, objectives] {
        if (!self || !self->progressUI) return;
        int completed = 0;
        for (const auto& objective : objectives->Objectives())
            if (objective && objectives->IsCompleted(objective->id)) ++completed;
        self->progressUI->SetValue(static_cast<float>(completed),
                                   static_cast<float>(objectives->Objectives().size()));
        self->progressUI->Owner().SetActive(true);
    });
}
