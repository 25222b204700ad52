#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "progression/unlockables/UnlockerBase.h"

namespace Unlockables {

// Placed in a match: when the match is won, unlocks what the open level lists that is not unlocked yet;
// a lost match unlocks nothing.
class UnlockerManagerInstance : public engine::Component {
public:
    std::vector<std::shared_ptr<UnlockerBase>> unlocker;  // made empty and not used further

    void OnFirstTick() override;
};

}  // namespace Unlockables
