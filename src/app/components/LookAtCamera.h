#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Turns the object to look at a target every tick (the main camera unless told otherwise); a
// forwardMultiplier of -1 then turns it round, so that it faces the way the camera looks and its front
// is seen (a billboard).
class LookAtCamera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    int forwardMultiplier = -1;

    void OnCreated() override;
    void Tick() override;
};
