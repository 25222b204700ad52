#pragma once
#include "platform/core/Component.h"
#include "platform/render/CameraImpulse.h"

// The match scene's camera shake: combat code shakes the camera with one call and a force.
class CameraShake : public engine::Component {
public:
    enum class Force { Light = 0, Strong = 1, Shoot = 2 };

    // The first instance created; a later one removes itself.
    static CameraShake* Instance() { return instance_.Get(); }

    engine::Ref<engine::CameraImpulseSource> lightSource;
    engine::Ref<engine::CameraImpulseSource> strongSource;
    engine::Ref<engine::CameraImpulseSource> shootSource;

    void OnCreated() override;
    // One impulse of the current instance: Shoot and Strong fire their sources, anything else the light
    // one. Without an instance, or without the chosen source, nothing happens.
    static void Shake(Force force);

private:
    static inline engine::Ref<CameraShake> instance_;
};
