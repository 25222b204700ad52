#pragma once
#include "combat/input/TouchMovementType.h"

// The control mode the player chose, as stored with the user's state; tap until set.
class ControlSetting {
public:
    static TouchMovementType Stored() { return stored_; }
    static void Store(TouchMovementType type) { stored_ = type; }

private:
    static inline TouchMovementType stored_ = TouchMovementType::Tap;
};
