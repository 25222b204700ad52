#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Swings a transform's scale between 2 - scale and scale while enabled; switched off, it settles back to
// 1 (at once when it is within 0.02 of it, or above 0.98).
class PulsingAnimation : public engine::Component {
public:
    bool Enabled = true;
    engine::Ref<engine::SceneObject> transformToAnimate;
    float speed = 0.25f;  // cycles per second
    float scale = 1.2f;
    float t = 0.0f;  // phase, radians

    void Tick() override;
};
