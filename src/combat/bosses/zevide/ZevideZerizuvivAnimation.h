#pragma once
#include <cstdint>

#include "combat/animation/PlayerAnimation.h"
#include "platform/core/Routine.h"

// The gas thrower's look: a throw puts the weapon away and lets the arms and the spine go for the
// info's throw time, then takes the weapon up again.
class ZevideZerizuvivAnimation : public PlayerAnimation {
public:
    const int32_t throwHash;
    engine::Wait throwDelay;

    ZevideZerizuvivAnimation();
    void Setup() override;
    // Starts a throw (a timed routine on this component).
    void Throw();

private:
    engine::Routine ThrowRoutine();
};
