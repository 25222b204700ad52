#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIShaker.h"

// Switches a UI shaker's shaking on and off by its strength (off from creation).
class ShakeToggle : public engine::Component {
public:
    engine::Ref<engine::UIShaker> shaker;
    float startMultiplier = 1.0f;

    void OnCreated() override {
        if (!shaker) return;
        startMultiplier = shaker->strengthMultiplier;
        shaker->strengthMultiplier = 0.0f;
    }
    void Shake() {
        if (shaker) shaker->strengthMultiplier = startMultiplier;
    }
    void Stop() {
        if (shaker) shaker->strengthMultiplier = 0.0f;
    }
};
