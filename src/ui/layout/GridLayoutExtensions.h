#pragma once
#include <glm/glm.hpp>

namespace engine {
class GridLayoutGroup;
}

// The columns and rows a grid layout's children fill.
class GridLayoutExtensions {
public:
    // (columns, rows); (0, 0) without children. Throws std::out_of_range "Unexpected constraint: N" for
    // a constraint the grid does not know.
    static glm::ivec2 Size(const engine::GridLayoutGroup& grid);
    // The ceiling of total / axis for positive counts.
    static int getAnotherAxisCount(int totalCount, int axisCount);
    // Columns of a flexible grid: the leading children laid out left to right.
    static glm::ivec2 flexibleSize(const engine::GridLayoutGroup& grid);
};
