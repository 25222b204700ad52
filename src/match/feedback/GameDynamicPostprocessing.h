#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class PostProcessVolume;
}

// The screen effect of the player's shots: every bullet fired bends the picture a little more (up to
// maxLensDistortion), a headshot flashes the saturation and bends it once more, and both ease back to
// their rest values every frame, snapping to rest once within 0.1.
class GameDynamicPostprocessing : public engine::Component {
public:
    engine::Ref<engine::PostProcessVolume> volume;
    float originalDistortion = 0.0f;
    float distortionFixSpeed = 10.0f;
    float maxLensDistortion = 0.15f;
    float originalStaturation = 0.0f;
    glm::vec2 saturationRange{-1.0f, 1.0f};
    float saturationFixSpeed = 10.0f;
    float shootDistortion = 0.07f;
    float headshotDistortion = 0.07f;
    float saturationOnHeadshot = 1.0f;

    void OnCreated() override;
    void Setup();
    void Tick() override;

    // One bullet fired, and one of its hits.
    void Shot();
    void Hit(bool headshot);

private:
    bool setUp_ = false;
};
