/*
 * Works out the columns and rows of a grid layout from its children and constraint. A fixed
 * constraint gives one axis and the other is divided out; a flexible grid is measured from the
 * children's positions, so they must be laid out beforehand.
 */
#include "ui/layout/GridLayoutExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

int GridLayoutExtensions::getAnotherAxisCount(int total, int axis) {
    // An axis below 1 counts as 1, which avoids a division by zero. The result rounds up: 7 items
    // over 3 give 2 + 1 = 3, while 6 give 2 + 0 = 2.
    axis = std::max(1, axis);
    return total / axis + std::min(1, total % axis);
}

glm::ivec2 GridLayoutExtensions::flexibleSize(const engine::GridLayoutGroup& grid) {
    const engine::SceneObject& o = grid.Owner();
    const int n = static_cast<int>(o.ChildCount());
    int columns = 0;
    float previous = 0.0f;
    for (int i = 0; i < n; ++i) {
        const auto* rt = o.Child(static_cast<size_t>(i))->GetComponent<engine::RectTransform>();
        const float x = rt ? rt->AnchoredPosition().x : 0.0f;
        // The first row ends where x stops growing: children at 0, 100, 200, 0 give 3 columns and
        // so 2 rows.
        if (i > 0 && !(x > previous)) break;
        ++columns;
        previous = x;
    }
    return {columns, getAnotherAxisCount(n, columns)};
}

glm::ivec2 GridLayoutExtensions::Size(const engine::GridLayoutGroup& grid) {
    const int n = static_cast<int>(grid.Owner().ChildCount());
    if (n == 0) return {0, 0};
    const int count = grid.ConstraintCount();
    switch (grid.GetConstraint()) {
        case engine::GridLayoutGroup::Constraint::Flexible:
            return flexibleSize(grid);
        case engine::GridLayoutGroup::Constraint::FixedColumnCount:
            // The fixed count is returned even if fewer children exist: 2 children with 3 columns
            // give (3, 1).
            return {count, getAnotherAxisCount(n, count)};
        case engine::GridLayoutGroup::Constraint::FixedRowCount:
            return {getAnotherAxisCount(n, count), count};
    }
    throw std::out_of_range("Unexpected constraint: " +
                            std::to_string(static_cast<int>(grid.GetConstraint())));
}
