#pragma once
#include "platform/core/Component.h"

// Frame-rate targets: menuFPSTarget in menus, gameplayFPSTarget from the start of a match until it
// completes. The player's frame-rate limit (a setting) caps both.
class FPSController : public engine::Component {
public:
    int menuFPSTarget = 40;
    int gameplayFPSTarget = 60;

    void Setup();
    void OnCreated() override { Setup(); }

private:
    static void SetTarget(int target);
};
