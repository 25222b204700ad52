/*
 * Derives the position from the clock on every tick instead of adding steps, so a skipped frame
 * doesn't shift the path.
 */
#include "combat/level/Movement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

float Movement::Progress(float time) const {
    // At speed 0.5 and time 3, t is 1.5 and the share is 0.5.
    const float t = std::fmod(std::fabs(time * speed), 2.0f);  // rises over [0, 1), falls over [1, 2)
    return std::clamp(1.0f - std::fabs(t - 1.0f), 0.0f, 1.0f);
}

void Movement::Tick() {
    const glm::vec2 at = start + (end - start) * Progress(engine::Time::ScaledTime());
    Owner().SetPosition(glm::vec3(at, 0.0f));
}
