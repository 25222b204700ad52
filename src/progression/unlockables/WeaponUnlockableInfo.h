#pragma once
#include <memory>

#include "combat/weapons/WeaponInfoBase.h"
#include "progression/unlockables/UnlockableInfoBase.h"

namespace Unlockables {

// A weapon of the older ownership model, unlocked by a won level. Never counted as unlocked, so a level
// always offers it again (unlocking twice changes nothing).
class WeaponUnlockableInfo : public UnlockableInfoBase {
public:
    engine::AssetRef<WeaponInfoBase> toUnlock;

    bool IsUnlocked() const override { return false; }
    std::unique_ptr<UnlockerBase> CreateUnlocker() override;

    template <class V>
    void Fields(V& v) {
        v("toUnlock", toUnlock);
        UnlockableInfoBase::Fields(v);
    }
};

}  // namespace Unlockables
