/*
 * Sums decaying shakes from the active sources and adds them to a camera object's local position.
 * Sources enter a shared list on activation and leave it on deactivation; listeners read the total
 * in LateTick. Ages are measured in scaled time.
 */
#include "platform/render/CameraImpulse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.2831853f;
std::vector<CameraImpulseSource*>& Sources() {
    static std::vector<CameraImpulseSource*> sources;
    return sources;
}
// Shakes draw from their own generator, so they never shift the game's random numbers.
RandomSource& Looks() {
    static RandomSource source(0x5ca4e);
    return source;
}
}  // namespace

void CameraImpulseSource::OnActivated() {
    Sources().push_back(this);
}

void CameraImpulseSource::OnDeactivated() {
    // The list holds raw pointers, so a source must leave it here. Clearing the impulses keeps old
    // shakes from resuming on reactivation.
    std::erase(Sources(), this);
    for (Impulse& i : impulses_)
        i.live = false;
}

void CameraImpulseSource::GenerateImpulse(glm::vec2 velocity) {
    Impulse* slot = &impulses_[0];
    for (Impulse& i : impulses_) {
        if (!i.live) {
            slot = &i;
            break;
        }
        // A shake that runs out stays marked live, so once all four slots have been used the
        // earliest start is replaced, which takes finished shakes before running ones.
        if (i.start < slot->start) slot = &i;
    }
    const float angle = Looks().Range(0.0f, kTwoPi);
    *slot = {Time::ScaledTime(), Looks().Range(0.0f, kTwoPi),
             glm::vec2(std::cos(angle) * velocity.x, std::sin(angle) * velocity.y), true};
}

glm::vec2 CameraImpulseSource::Offset() const {
    const float now = Time::ScaledTime();
    glm::vec2 offset(0.0f);
    for (const Impulse& i : impulses_) {
        if (!Running(i, now)) continue;
        const float age = now - i.start;
        // Applied squared below: halfway through the duration the shake is down to a quarter.
        const float fade = 1.0f - age / duration;
        const float wave = std::sin(kTwoPi * frequency * age + i.phase);
        // Across the shake axis too, a little, so the camera does not only slide on a line.
        const glm::vec2 across(-i.axis.y, i.axis.x);
        // The sideways part runs at 0.7 of the frequency, so the two drift out of step and the
        // path keeps changing shape.
        offset += (i.axis * wave + across * 0.5f * std::cos(kTwoPi * frequency * 0.7f * age)) * amplitude *
                  fade * fade;
    }
    return offset;
}

int CameraImpulseSource::RunningCount() const {
    const float now = Time::ScaledTime();
    return static_cast<int>(
        std::count_if(impulses_.begin(), impulses_.end(), [&](const Impulse& i) { return Running(i, now); }));
}

glm::vec2 CameraImpulseListener::CurrentOffset() {
    glm::vec2 offset(0.0f);
    for (const CameraImpulseSource* s : Sources())
        offset += s->Offset();
    return offset;
}

int CameraImpulseListener::RunningCount() {
    int n = 0;
    for (const CameraImpulseSource* s : Sources())
        n += s->RunningCount();
    return n;
}

glm::vec3 CameraImpulseListener::Base() const {
    const glm::vec3 now = Owner().LocalPosition();
    // Exact comparison is intended. If the shake of 0.1 put the camera at 2.1 and something moved
    // it to 3.1, the base becomes 3.0.
    return now == placed_ ? base_ : now - applied_;
}

void CameraImpulseListener::LateTick() {
    // Must come first, since it reads the previous frame's applied_ and placed_, overwritten next.
    base_ = Base();
    applied_ = glm::vec3(CurrentOffset() * gain, 0.0f);
    placed_ = base_ + applied_;
    Owner().SetLocalPosition(placed_);
}

void CameraImpulseListener::OnDeactivated() {
    Owner().SetLocalPosition(Base());
    applied_ = glm::vec3(0.0f);
    placed_ = base_ = Owner().LocalPosition();
}

}  // namespace engine
