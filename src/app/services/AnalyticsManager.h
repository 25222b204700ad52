#pragma once
#include "platform/core/Component.h"

// Starts the analytics service and reports every bounty match as a progression event "Bounty_W_I":
// Start when the match is set up, then Complete or Fail when it ends, each five frames after the moment.
class AnalyticsManager : public engine::Component {
public:
    void OnCreated() override;

    // The match's set-up moment and its completion record (wired to the bounty match manager once it
    // is in the game; until then the match flow calls them directly).
    void HandleBountySetup(int world, int index);
    void HandleBountyComplete(int world, int index, bool win);
};
