/*
 * Draws one world button from a copy of the save data and the world the manager is showing. A
 * click only raises OnChange; the selected look follows when the manager's visualization event
 * comes back through UpdateUI.
 */
#include "ui/survival/WorldSelectorUI.h"

#include <fmt/format.h>

#include "platform/ui/Button.h"
#include "progression/bounty/SurvivalWorldInfo.h"
#include "ui/UIAnimator.h"
#include "ui/UIWidthAnimation.h"
#include "ui/survival/ShowLook.h"
#include "ui/survival/WorldSelectorUIManager.h"
#include "ui/widgets/SyncedText.h"

bool WorldSelectorUI::IsUnlocked() const {
    // Worlds unlock in order, so one index is enough: with unlockedWorldIndex 2, worlds 0 to 2 are
    // open and world 3 is not.
    return world && data.unlockedWorldIndex >= world->Index();
}

bool WorldSelectorUI::IsCurrent() const {
    return world && data.currentWorldIndex == world->Index();
}

bool WorldSelectorUI::IsVisualizing() const {
    return world && manager && manager->CurrentVisualizingWorld == world->Index();
}

void WorldSelectorUI::Setup(WorldSelectorUIManager& owner, const SurvivalWorldInfo& shown,
                            const Survival::SurvivalManagerData& record, engine::RectTransform* layout) {
    manager = &owner;
    data = record;
    world = &shown;
    if (layout && m_widthAnimation) m_widthAnimation->info.layouts.emplace_back(layout);
    if (m_text) m_text->SetText(fmt::format("World {0}", shown.Index() + 1));
    UpdateUI(record);
    // Setup can run again to show another world or record, but the listeners are added once; a
    // second set would report each click twice.
    if (wired_) return;
    wired_ = true;
    engine::Ref<WorldSelectorUI> self(this);
    if (button) {
        button->onClick.AddListener([self] {
            if (self) self->HandleClick();
        });
    }
    owner.OnVisualizationChange.Subscribe(
        *this, [self](int32_t old, int32_t now, const Survival::SurvivalManagerData& copy) {
            if (self) self->HandleVisualizingWorldChange(old, now, copy);
        });
}

void WorldSelectorUI::HandleVisualizingWorldChange(int32_t, int32_t,
                                                   const Survival::SurvivalManagerData& record) {
    // The event's two indices are not used. IsVisualizing reads the manager's
    // CurrentVisualizingWorld instead, so that field must be set before the event is raised.
    data = record;
    UpdateUI(record);
}

void WorldSelectorUI::UpdateUI(const Survival::SurvivalManagerData& record) {
    data = record;
    // The current look stands apart and can join another. Of the other three exactly one is shown:
    // with worlds 0 to 2 unlocked and world 1 on view, world 1 is selected, 0 and 2 are unlocked,
    // and 3 is locked.
    ShowLook(m_currentAnim, IsCurrent());
    const bool visualizing = IsVisualizing();
    const bool unlocked = !visualizing && IsUnlocked();
    ShowLook(m_selectedAnim, visualizing);
    ShowLook(m_unlockedAnim, unlocked);
    ShowLook(m_lockedAnim, !visualizing && !unlocked);
}

// Worlds ahead of the current one cannot be viewed.
void WorldSelectorUI::HandleClick() {
    if (!world || world->Index() > data.currentWorldIndex) return;
    OnChange.Invoke(*world);
}
