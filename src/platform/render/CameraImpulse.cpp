#include "platform/render/CameraImpulse.h"

#include <array>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
struct Impulse {
    float start = 0.0f;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    float phase = 0.0f;
    glm::vec2 axis{0.0f};
    bool live = false;
};
// A fixed set: a new impulse takes a free slot, or the oldest one.
std::array<Impulse, 8>& Impulses() {
    static std::array<Impulse, 8> impulses;
    return impulses;
}
// Shakes draw from their own generator, so they never shift the game's random numbers.
RandomSource& Looks() {
    static RandomSource source(0x5ca4e);
    return source;
}
}  // namespace

void CameraImpulseSource::GenerateImpulse(glm::vec2 velocity) {
    auto& impulses = Impulses();
    Impulse* slot = &impulses[0];
    for (Impulse& i : impulses) {
        if (!i.live) {
            slot = &i;
            break;
        }
        if (i.start < slot->start) slot = &i;
    }
    const float angle = Looks().Range(0.0f, 6.2831853f);
    *slot = {Time::ScaledTime(),
             amplitude,
             frequency,
             duration,
             Looks().Range(0.0f, 6.2831853f),
             glm::vec2(std::cos(angle) * velocity.x, std::sin(angle) * velocity.y),
             true};
}

glm::vec2 CameraImpulseListener::CurrentOffset() {
    const float now = Time::ScaledTime();
    glm::vec2 offset(0.0f);
    for (Impulse& i : Impulses()) {
        if (!i.live) continue;
        const float age = now - i.start;
        if (age >= i.duration || i.duration <= 0.0f) {
            i.live = false;
            continue;
        }
        const float fade = 1.0f - age / i.duration;
        const float wave = std::sin(6.2831853f * i.frequency * age + i.phase);
        // Across the shake axis too, a little, so the camera does not only slide on a line.
        const glm::vec2 across(-i.axis.y, i.axis.x);
        offset += (i.axis * wave + across * 0.5f * std::cos(6.2831853f * i.frequency * 0.7f * age)) *
                  i.amplitude * fade * fade;
    }
    return offset;
}

int CameraImpulseListener::RunningCount() {
    int n = 0;
    for (const Impulse& i : Impulses())
        n += i.live ? 1 : 0;
    return n;
}

void CameraImpulseListener::LateTick() {
    const glm::vec3 base = Owner().LocalPosition() - applied_;
    applied_ = glm::vec3(CurrentOffset() * gain, 0.0f);
    Owner().SetLocalPosition(base + applied_);
}

void CameraImpulseListener::OnDeactivated() {
    Owner().SetLocalPosition(Owner().LocalPosition() - applied_);
    applied_ = glm::vec3(0.0f);
}

}  // namespace engine
