/*
 * A delayed call only raises a flag; Tick then destroys the object or shrinks it for a second
 * first.
 */
#include "app/components/AutoDestroy.h"

#include <algorithm>

#include "app/ComponentExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void AutoDestroy::OnCreated() {
    startScale = Owner().LocalScale();
    ComponentExtensions::ExecuteLater(
        *this, [this] { destroying = true; }, t);
}

void AutoDestroy::Tick() {
    if (!destroying || alreadyDestroyed) return;
    if (!smallFirst) {
        alreadyDestroyed = true;
        engine::Engine::Destroy(&Owner());
        return;
    }
    const float dt = engine::Time::DeltaTime();
    timer += dt;
    // Scales the current size, so the shrinking compounds: two ticks of 0.5 s leave a quarter. The
    // clamp stops a long frame from turning the scale negative.
    Owner().SetLocalScale(Owner().LocalScale() * (1.0f - std::clamp(dt, 0.0f, 1.0f)));
    if (timer >= 1.0f) {
        alreadyDestroyed = true;
        engine::Engine::Destroy(&Owner());
    }
}
