#pragma once
#include <cstdint>
#include <memory>

#include "progression/purchasable/Purchasable.h"

namespace Utilities::Shopping {

// One level of a container of levels bought in order. Its neighbours are levels of the same
// container; the container owns them all.
class PurchasableLevelBase : public Purchasable {
public:
    int32_t LevelIndex = 0;

    std::shared_ptr<PurchasableLevelBase> PreviousLevel() const { return previous_.lock(); }
    std::shared_ptr<PurchasableLevelBase> NextLevel() const { return next_.lock(); }

    // LevelIndex follows the previous level's (0 without one); both neighbours are kept.
    virtual void SetLevel(const std::shared_ptr<PurchasableLevelBase>& previous,
                          const std::shared_ptr<PurchasableLevelBase>& next);

private:
    std::weak_ptr<PurchasableLevelBase> previous_;
    std::weak_ptr<PurchasableLevelBase> next_;
};

}  // namespace Utilities::Shopping
