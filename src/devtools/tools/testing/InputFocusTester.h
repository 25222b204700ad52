#pragma once
#include <string>

#include "platform/core/Component.h"

// Gives a test scene's input focus to one group at its first tick.
class InputFocusTester : public engine::Component {
public:
    std::string group = "game";
    void OnFirstTick() override;
};
