#pragma once
#include "platform/core/Component.h"

// Logs the current survival level (its section's index, a blank, the level's index) at its first tick.
class TestSurvivalManager : public engine::Component {
public:
    void OnFirstTick() override;
};
