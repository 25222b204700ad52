/*
 * Fills one section of the map with level nodes and later refreshes them, handling one node per
 * frame to spread the work. Setup stores the section, save data and map before GenerateUI reads
 * them to set up each node.
 */
#include "ui/survival/WorldSectionUI.h"

#include <fmt/format.h>

#include "app/Helper.h"
#include "meta/survival/SurvivalManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/survival/WorldLevelUI.h"
#include "ui/survival/WorldUI.h"

engine::Routine WorldSectionUI::Setup(const SurvivalWorldSection& shown,
                                      Survival::SurvivalManagerData* record, WorldUI& map) {
    section = &shown;
    data = record;
    _uiMngr = &map;
    co_await GenerateUI();
}

engine::Routine WorldSectionUI::GenerateUI() {
    const SurvivalWorldSection* shown = section;
    if (!shown) co_return;
    SurvivalManager& survival = SurvivalManager::Instance();
    // The numbers of level 0 are asked for once and counted up from there: if they are 3 and 13,
    // the node at index 2 gets 5 and 15.
    const int32_t first = survival.CalculateLevelNumberInSection(*shown, 0);
    const int32_t firstGlobal = survival.CalculateGlobalLevelNumber(*shown, 0);
    for (int32_t i = 0; i < shown->LevelsCount(); ++i) {
        engine::SceneObject* parent = m_container ? &m_container->Owner() : &Owner();
        auto* node = Utilities::Helper::CreateFromTemplate<WorldLevelUI>(
            parent, m_levelUI, fmt::format("Level_{0},{1}", shown->Index(), i));
        if (node && _uiMngr) {
            node->Setup(*shown, data, i, first + i, firstGlobal + i, *_uiMngr);
            _levels.emplace_back(node);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine WorldSectionUI::Refresh() {
    // The list can grow while this waits for a frame, so it is walked by index with the size read
    // anew each time; an iterator could be left dangling.
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i]) _levels[i]->Refresh();
        co_await engine::NextFrame();
    }
}
