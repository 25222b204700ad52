#pragma once
#include "combat/input/TouchMovementType.h"
#include "persistence/user/UserInfo.h"

// The control mode the player chose, as stored with the user's state; tap until set.
class ControlSetting {
public:
    static TouchMovementType Stored() { return UserInfo::TouchMovementType(); }
    static void Store(TouchMovementType type) { UserInfo::SetTouchMovementType(type); }
};
