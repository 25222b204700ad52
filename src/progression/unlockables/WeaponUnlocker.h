#pragma once
#include "progression/unlockables/UnlockerBase.h"
#include "progression/unlockables/WeaponUnlockableInfo.h"

namespace Unlockables {

// Unlocks its weapon in the older ownership model, which also makes it current.
class WeaponUnlocker : public UnlockerWithGenerics<WeaponUnlockableInfo> {
public:
    using UnlockerWithGenerics::UnlockerWithGenerics;
    void Unlock() override;
};

}  // namespace Unlockables
