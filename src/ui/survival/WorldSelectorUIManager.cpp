/*
 * Builds one button per survival world and keeps track of which world is on view. The first tick
 * loads the record, and its arrival starts the build routine; when the buttons are done, the
 * current level's world is chosen. A button's OnChange and a level change both lead to
 * ChangeVisualizedWorld, which sets up the map if needed and then tells listeners the old index,
 * the new index and the record copy.
 */
#include "ui/survival/WorldSelectorUIManager.h"

#include <fmt/format.h>

#include "app/Helper.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/survival/WorldSelectorUI.h"
#include "ui/survival/WorldUI.h"

void WorldSelectorUIManager::OnFirstTick() {
    engine::Ref<WorldSelectorUIManager> self(this);
    SurvivalManager& survival = SurvivalManager::Instance();
    survival.Saver().CurrentSaver()->Load(
        [self](std::shared_ptr<Survival::SurvivalManagerData> record) {
            if (!self || !record) return;
            self->CancelPrevious();
            self->generateRoutine = self->StartRoutine(self->GenerateUI(*record));
        },
        {});
    survival.OnLevelChange.Subscribe(
        *this, [self](SurvivalManager::SurvivalLevelId old, SurvivalManager::SurvivalLevelId current) {
            if (self) self->HandleLevelChange(old, current);
        });
    hasEvents = true;
}

void WorldSelectorUIManager::CancelPrevious() {
    if (generateRoutine) StopRoutine(generateRoutine);
    generateRoutine = {};
}

// The record is taken by value because the routine runs on over several frames, after the load
// callback that passed it has returned.
engine::Routine WorldSelectorUIManager::GenerateUI(Survival::SurvivalManagerData copy) {
    data = copy;
    const SurvivalManager::Worlds worlds = SurvivalManager::Instance().worlds;
    for (size_t i = 0; i < worlds.size(); ++i) {
        engine::SceneObject* parent = m_container ? &m_container->Owner() : &Owner();
        auto* button = Utilities::Helper::CreateFromTemplate<WorldSelectorUI>(parent, m_worldSelector,
                                                                              fmt::format("World_{0}", i));
        if (button) {
            button->Setup(*this, *worlds[i], data, m_container.Get());
            engine::Ref<WorldSelectorUIManager> self(this);
            button->OnChange.Subscribe(*this, [self](const SurvivalWorldInfo& world) {
                if (self) self->ChangeVisualizedWorld(world);
            });
        }
        // Yields after each world, so five worlds take five frames and the choice below comes
        // after the last button.
        co_await engine::NextFrame();
    }
    // An index outside the list chooses nothing and leaves the world on view as it was.
    const int32_t current = data.currentWorldIndex;
    if (current >= 0 && current < static_cast<int32_t>(worlds.size()))
        ChangeVisualizedWorld(*worlds[current]);
}

void WorldSelectorUIManager::HandleLevelChange(SurvivalManager::SurvivalLevelId,
                                               SurvivalManager::SurvivalLevelId current) {
    if (!current.section) return;
    const int32_t w = SurvivalManager::Instance().WorldIndexOf(*current.section);
    // The copy is updated first, since ChangeVisualizedWorld hands it to the listeners.
    data.Unlock(w, current.section->Index(), current.level);
    data.SetCurrent(w, current.section->Index(), current.level);
    if (const SurvivalWorldInfo* world = current.section->World()) ChangeVisualizedWorld(*world);
}

void WorldSelectorUIManager::ChangeVisualizedWorld(const SurvivalWorldInfo& world) {
    const int32_t old = CurrentVisualizingWorld;
    CurrentVisualizingWorld = world.Index();
    // The map is set up only for a different world, but the event fires regardless: a new level
    // within world 2 invokes (2, 2, data), so listeners still receive the changed record.
    if (Owner().ActiveInHierarchy() && old != CurrentVisualizingWorld && m_worldUI) m_worldUI->Setup(world);
    OnVisualizationChange.Invoke(old, CurrentVisualizingWorld, data);
}
