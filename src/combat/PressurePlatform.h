#pragma once
#include "combat/Platform.h"
#include "platform/core/Event.h"

// A platform of a side's stack that can be switched off (stepped on, shot); OnInactive is raised each
// time it goes from on to off.
class PressurePlatform : public Platform {
public:
    engine::Event<> OnInactive;

    void SetPlatformActive(bool on) {
        const bool wasOn = active;
        active = on;
        if (wasOn && !on) OnInactive.Invoke();
    }
};
