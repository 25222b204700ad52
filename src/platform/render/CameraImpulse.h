#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

// A source of camera-shake impulses: each GenerateImpulse adds one decaying shake, felt by every camera
// with a CameraImpulseListener while the source is active. The shape (amplitude in world units,
// frequency, duration) is editor data.
class CameraImpulseSource : public Component {
public:
    float amplitude = 0.1f;
    float frequency = 20.0f;  // shakes per second
    float duration = 0.25f;   // seconds of scaled time

    void GenerateImpulse() { GenerateImpulse({1.0f, 1.0f}); }
    // `velocity` scales the shake along each axis.
    void GenerateImpulse(glm::vec2 velocity);
    // This source's running impulses summed at the current time.
    glm::vec2 Offset() const;
    int RunningCount() const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Impulse {
        float start = 0.0f;
        float phase = 0.0f;
        glm::vec2 axis{0.0f};
        bool live = false;
    };
    bool Running(const Impulse& i, float now) const {
        return i.live && now >= i.start && now - i.start < duration;
    }
    // A few at once: a new impulse takes a free slot, or the oldest one.
    std::array<Impulse, 4> impulses_{};
};

// On a camera's object: offsets it by the sum of the running impulses each frame, and only by that (the
// offset of the frame before is taken back first, so whatever else moves the camera is kept).
class CameraImpulseListener : public Component {
public:
    float gain = 1.0f;

    void LateTick() override;
    void OnDeactivated() override;
    // The offset of every active source's running impulses now, and how many there are.
    static glm::vec2 CurrentOffset();
    static int RunningCount();

private:
    // Where the camera stood without the shake, and where the shake last put it: while nothing else has
    // moved the camera, the shake is taken back to that exact position, not by subtracting (which leaves
    // float residue behind after every shake).
    glm::vec3 Base() const;

    glm::vec3 applied_{0.0f};
    glm::vec3 base_{0.0f};
    glm::vec3 placed_{0.0f};
};

}  // namespace engine
