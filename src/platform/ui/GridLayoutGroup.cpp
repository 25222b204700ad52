/*
 * Lays the children out in equal cells. Each setter stores its value and marks the layout dirty;
 * Arrange then works out columns and rows, the block they cover and its aligned start, and places
 * each child by its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    cellSize_ = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    spacing_ = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    startCorner_ = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because Arrange divides by it.
    constraintCount_ = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::vec2 inner = InnerSize();
    auto fit = [&](int axis) {
        // n cells need only n - 1 gaps, hence the one spacing added to the inner size. A width of
        // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the 0.001 keeps
        // rounding from losing the third.
        const float step = cellSize_[axis] + spacing_[axis];
        return step > 0
                   ? std::max(1, static_cast<int>(std::floor((inner[axis] + spacing_[axis] + 0.001f) / step)))
                   : 1;
    };
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int columns = fit(0), rows = fit(1);
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        // Rounds up so a part-filled line gets its place: 7 children in 3 columns take 3 rows.
        rows = ceilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = ceilDiv(n, rows);
    }
    const bool byRows = startAxis_ == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Counts only the columns in use, so 2 children where 5 would fit are aligned as a block of 2.
    const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, ceilDiv(n, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, ceilDiv(n, perLine)) : std::clamp(rows, 1, n);
    const glm::vec2 needed(
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y);
    const glm::vec2 start((inner.x - needed.x) * AlignmentFraction(0),
                          (inner.y - needed.y) * AlignmentFraction(1));
    const int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < n; ++i) {
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Odd corners are the right ones, and 2 and 3 the lower ones. Mirroring within the used
        // cells turns column 0 of 3 into column 2.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        const glm::vec2 offset =
            start + glm::vec2(static_cast<float>(x), static_cast<float>(y)) * (cellSize_ + spacing_);
        Place(*children[static_cast<size_t>(i)], offset, cellSize_);
    }
}

}  // namespace engine
