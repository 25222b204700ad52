/*
 * Finds a level by scanning for its id or by position, with null for a miss.
 */
#include "progression/purchasable/PurchasableLevelContainer.h"

namespace Utilities::Shopping {

PurchasableLevelContainer::Level PurchasableLevelContainer::FindItem(const std::string& levelId) const {
    for (const Level& level : levels) {
        if (level && level->Id() == levelId) return level;
    }
    return nullptr;
}

PurchasableLevelContainer::Level PurchasableLevelContainer::LevelAt(int32_t index) const {
    // The sign is tested before the cast, because -1 as size_t becomes a huge number.
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return nullptr;
    return levels[static_cast<size_t>(index)];
}

}  // namespace Utilities::Shopping
