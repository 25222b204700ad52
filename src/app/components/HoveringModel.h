/*
 * Records a start position and time at creation, then places the object afresh from them on each
 * tick.
 */
#pragma once
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

// Bobs the object along a direction: amplitude x sin(2 pi frequency t) on scaled time.
class HoveringModel : public engine::Component {
public:
    float amplitude = 0.7f;
    float frequency = 0.25f;  // Hz
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    bool useLocal = false;
    glm::vec3 startPos{0.0f};
    bool startWaving = false;
    float startTime = 0.0f;

    void OnCreated() override {
        startPos = useLocal ? Owner().LocalPosition() : Owner().Position();
        startTime = engine::Time::ScaledTime();
        startWaving = true;
    }
    void Tick() override {
        // At 0.25 Hz, one second after creation the angle is a quarter turn, so the wave is 1 and
        // the default offset is 0.7 upwards.
        const float wave =
            std::sin(2.0f * 3.14159265f * frequency * (engine::Time::ScaledTime() - startTime));
        // Built from startPos, not the current position, so offsets never add up; a direction
        // longer than 1 enlarges the swing.
        const glm::vec3 p = startPos + direction * amplitude * wave;
        if (useLocal) {
            Owner().SetLocalPosition(p);
        } else {
            Owner().SetPosition(p);
        }
    }
};
