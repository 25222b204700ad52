#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Starts the analytics service and reports every bounty match as a progression event "Bounty_W_I":
// Start when the match is set up, then Complete or Fail when it ends, each five frames after the moment.
class AnalyticsManager : public engine::Component {
public:
    void OnCreated() override;
    void OnRemoved() override;

    // The match's set-up moment and its completion record.
    void HandleBountySetup(int world, int index);
    void HandleBountyComplete(int world, int index, bool win);

private:
    void HandleSetup();
    engine::Subscription setup_;
};
