#pragma once
#include <cstdint>

#include "meta/survival/SurvivalManager.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace engine {
class RectTransform;
}
class WorldUI;

// The row of world buttons over the survival map: one button per survival world, built one per frame;
// the world chosen (at first the current level's world) is shown below by the world map. It keeps a
// copy of the survival record, read straight from the current store and kept in step with the level
// changes.
class WorldSelectorUIManager : public engine::Component {
public:
    engine::Template m_worldSelector;  // one world button (a WorldSelectorUI)
    engine::Ref<engine::RectTransform> m_container;
    engine::Ref<WorldUI> m_worldUI;

    Survival::SurvivalManagerData data;
    int32_t CurrentVisualizingWorld = -1;
    // (old world, new world, the record copy)
    engine::Event<int32_t, int32_t, const Survival::SurvivalManagerData&> OnVisualizationChange;
    bool hasEvents = false;
    engine::RoutineHandle generateRoutine;

    void OnFirstTick() override;
    engine::Routine GenerateUI(Survival::SurvivalManagerData copy);
    void CancelPrevious();
    void ChangeVisualizedWorld(const SurvivalWorldInfo& world);
    void HandleLevelChange(SurvivalManager::SurvivalLevelId old, SurvivalManager::SurvivalLevelId current);
};
