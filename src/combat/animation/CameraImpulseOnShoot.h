#pragma once
#include "platform/core/Component.h"

// Shakes the camera a little for every bullet the player fires, and a little more when a bullet of a
// non-automatic weapon hits a head.
class CameraImpulseOnShoot : public engine::Component {
public:
    void OnCreated() override;
    void OnFirstTick() override;
    void Setup();

private:
    void Subscribe();
    bool subscribed_ = false;
    bool setUp_ = false;
};
