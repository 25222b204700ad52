#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace XP {

// Books XP and fame from the bounty events while its scene is loaded: a first completion's fame points,
// every completion's XP, and 40 unclaimed XP (set, not added) the first time the player reaches a world
// above 0. The first instance is the one; a later duplicate removes itself.
class XPIncreaserManager : public engine::Component {
public:
    static constexpr const char* ClaimFeature = "set_claim_xp";
    static constexpr int64_t FirstUnclaimedXP = 40;

    static XPIncreaserManager* Instance() { return instance_.Get(); }

    void OnCreated() override;
    void OnFirstTick() override;
    void OnRemoved() override;

private:
    void HandleNewBountyCompleted(int32_t world, int32_t index);
    void HandleBountyCompleted(int32_t world, int32_t index);
    void HandleWorldChange(int32_t previous, int32_t current);

    bool hasEvents = false;  // its subscriptions go with it
    static inline engine::Ref<XPIncreaserManager> instance_;
};

}  // namespace XP
