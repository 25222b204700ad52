#pragma once
#include <memory>
#include <string>
#include <vector>

#include "progression/purchasable/PurchasableLevelBase.h"

namespace Utilities::Shopping {

// One line of levels (a weapon line, a skin line): every level's LevelIndex is its position, and a
// container has one level at least.
class PurchasableLevelContainer {
public:
    using Level = std::shared_ptr<PurchasableLevelBase>;

    PurchasableLevelContainer(std::string containerId, std::vector<Level> levels)
        : ContainerId(std::move(containerId)), levels(std::move(levels)) {}

    std::string ContainerId;
    std::vector<Level> levels;

    // The first level of that id, or null.
    Level FindItem(const std::string& levelId) const;
    // The level at a position of the list, or null.
    Level LevelAt(int32_t index) const;
};

}  // namespace Utilities::Shopping
