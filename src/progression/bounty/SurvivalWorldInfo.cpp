/*
 * Works out what a world needs beyond its asset fields: a price parsed on demand, level offsets
 * for its sections, and a menu art instance delivered through a callback.
 */
#include "progression/bounty/SurvivalWorldInfo.h"

#include <fmt/format.h>

#include "app/CustomMath.h"
#include "app/RoutineExecuter.h"
#include "app/RoutineExtensions.h"
#include "platform/core/Log.h"

const mpz_class& SurvivalWorldInfo::Cost() const {
    if (!hasCost) {
        cost = Utilities::Math::CustomMath::StringToBig(costStr);
        hasCost = true;
    }
    return cost;
}

void SurvivalWorldInfo::Initialize(int32_t index) {
    _index = index;
    int32_t startLevel = 0;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (!m_sections[i]) continue;
        // Sections of 10, 5 and 8 levels start at 0, 10 and 15. An empty slot adds no levels but
        // still uses up its place number.
        m_sections[i]->Initialize(this, static_cast<int32_t>(i), startLevel);
        startLevel += m_sections[i]->LevelsCount();
    }
}

void SurvivalWorldInfo::CreateArtAsync(std::function<void(engine::SceneObject*)> onDone) const {
    // The template and the name are copied into the routine, so it does not touch this object when
    // it runs.
    RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame([art = _art, name = nameId, onDone] {
        engine::SceneObject* created = nullptr;
        if (art) {
            created = engine::Templates::Instantiate(art);
        } else {
            engine::Log::Warning(fmt::format("The world '{}' has no menu art that can be made", name));
        }
        if (onDone) onDone(created);
    }));
}
