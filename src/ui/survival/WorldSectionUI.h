#pragma once
#include <vector>

#include "meta/survival/SurvivalManagerData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace engine {
class RectTransform;
}
class SurvivalWorldSection;
class WorldLevelUI;
class WorldUI;

// One section on the survival map: its level nodes in a row, made one per frame.
class WorldSectionUI : public engine::Component {
public:
    engine::Template m_levelUI;  // one level node (a WorldLevelUI)
    engine::Ref<engine::RectTransform> m_container;

    const SurvivalWorldSection* section = nullptr;
    Survival::SurvivalManagerData* data = nullptr;  // the world map's copy
    std::vector<engine::Ref<WorldLevelUI>> _levels;
    engine::Ref<WorldUI> _uiMngr;

    engine::Routine Setup(const SurvivalWorldSection& shown, Survival::SurvivalManagerData* record,
                          WorldUI& map);
    engine::Routine GenerateUI();
    engine::Routine Refresh();
};
