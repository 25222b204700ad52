/*
 * Numbers a level one past its predecessor, so a line must be linked from first to last: 0, 1, 2.
 */
#include "progression/purchasable/PurchasableLevelBase.h"

namespace Utilities::Shopping {

void PurchasableLevelBase::SetLevel(const std::shared_ptr<PurchasableLevelBase>& previous,
                                    const std::shared_ptr<PurchasableLevelBase>& next) {
    LevelIndex = previous ? previous->LevelIndex + 1 : 0;
    previous_ = previous;
    next_ = next;
}

}  // namespace Utilities::Shopping
