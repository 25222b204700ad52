/*
 * Writes the survival level's number into a label, once from the manager's answer to
 * GetCurrentLevel and again on each level change. Both paths end in Show, which has the manager
 * turn the section and level index into the number.
 */
#include "ui/survival/LevelUIText.h"

#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

void LevelUIText::OnEditorReset() {
    text = Owner().GetComponent<engine::Label>();
}

void LevelUIText::OnFirstTick() {
    engine::Ref<LevelUIText> self(this);
    SurvivalManager& survival = SurvivalManager::Instance();
    survival.GetCurrentLevel(
        [self](const SurvivalWorldSection* section, int32_t level) {
            if (self) self->Show(section, level);
        },
        {});
    survival.OnLevelChange.Subscribe(
        *this, [self](SurvivalManager::SurvivalLevelId, SurvivalManager::SurvivalLevelId now) {
            if (self) self->Show(now.section, now.level);
        });
}

void LevelUIText::Show(const SurvivalWorldSection* section, int32_t level) {
    // Without a section there is no number to work out, so the label keeps its last text.
    if (!text || !section) return;
    text->text =
        fmt::format("{}", SurvivalManager::Instance().CalculateLevelNumberInSection(*section, level));
}
