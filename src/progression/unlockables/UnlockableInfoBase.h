#pragma once
#include <memory>

#include "platform/core/DataAsset.h"

namespace Unlockables {

class UnlockerBase;

// Something a level can list for a won match to unlock. Its unlocker does the unlocking, so the match
// needs to know no kind of unlockable.
class UnlockableInfoBase : public engine::DataAsset, public std::enable_shared_from_this<UnlockableInfoBase> {
public:
    virtual bool IsUnlocked() const = 0;
    virtual std::unique_ptr<UnlockerBase> CreateUnlocker() = 0;

    template <class V>
    void Fields(V& v) {
        DataAsset::Fields(v);
    }
};

}  // namespace Unlockables
