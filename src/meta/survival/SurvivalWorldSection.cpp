/*
 * Tells whether a section ends its world; false while no world is set.
 */
#include "meta/survival/SurvivalWorldSection.h"

#include "progression/bounty/SurvivalWorldInfo.h"

bool SurvivalWorldSection::IsFinalSection() const {
    return _world && _sectionIndex + 1 == static_cast<int32_t>(_world->Sections().size());
}
