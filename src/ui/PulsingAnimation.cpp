/*
 * Drives a uniform scale from a sine while enabled and eases it back to 1 otherwise.
 */
#include "ui/PulsingAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

void PulsingAnimation::Tick() {
    engine::SceneObject* target = transformToAnimate.Get();
    if (!target) return;
    const float dt = engine::Time::DeltaTime();
    if (Enabled) {
        // One cycle is a full turn in radians: at speed 0.25 it takes four seconds.
        t += dt * speed * 6.2831855f;
        const float s = 1.0f + std::sin(t) * (scale - 1.0f);
        target->SetLocalScale({s, s, s});
        return;
    }
    const float x = target->LocalScale().x;
    if (1.0f - std::abs(x) <= 0.02f) {
        target->SetLocalScale({1, 1, 1});
        return;
    }
    // The clamp prevents overshooting 1 on a long frame. With dt 0.02 and speed 0.25 the fraction
    // is 0.05, so 0.8 becomes 0.81.
    const float next = x + (1.0f - x) * std::clamp(dt * speed * 10.0f, 0.0f, 1.0f);
    target->SetLocalScale({next, next, next});
}
