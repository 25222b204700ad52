/*
 * Rebuilds the row of units when the whole part of the maximum no longer matches it, then switches
 * each unit's fill by its position.
 */
#include "ui/bars/BarUIStepper.h"

#include <fmt/format.h>

#include "app/Helper.h"

void BarUIStepper::GenerateBar() {
    fill.clear();
    if (!container) return;
    Utilities::Helper::DestroyAllChildren(*container);
    const int n = static_cast<int>(max);
    for (int j = 0; j < n; ++j) {
        engine::SceneObject* unit =
            Utilities::Helper::CreateChild(container.Get(), fmt::format("bar_{0}", j), unitTemplate);
        engine::SceneObject* unitFill = unit && unit->ChildCount() > 0 ? unit->Child(0) : nullptr;
        if (unitFill) unitFill->SetActive(false);
        // A missing fill still takes its slot, so an index in the list stays the unit's position.
        fill.emplace_back(unitFill);
    }
}

void BarUIStepper::UpdateUI() {
    if (static_cast<int>(fill.size()) != static_cast<int>(max)) GenerateBar();
    // Fractions are dropped: a value of 2.9 lights units 0 and 1.
    const int whole = static_cast<int>(value);
    for (size_t i = 0; i < fill.size(); ++i) {
        if (fill[i]) fill[i]->SetActive(static_cast<int>(i) < whole);
    }
}
