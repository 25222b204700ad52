#pragma once
#include "platform/core/Component.h"

// Keeps the screen awake.
class ScreenDimming : public engine::Component {
public:
    void OnCreated() override;
};
