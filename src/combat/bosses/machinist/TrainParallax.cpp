/*
 * Scrolls each background strip left from its rest position and wraps it after one repeat.
 */
#include "combat/bosses/machinist/TrainParallax.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void TrainParallax::OnCreated() {
    for (ParallaxPlane& plane : parallaxPlanes) {
        if (plane.sprite) plane.restX = plane.sprite->LocalPosition().x;
    }
}

void TrainParallax::Tick() {
    const float dt = engine::Time::DeltaTime();
    for (ParallaxPlane& plane : parallaxPlanes) {
        engine::SceneObject* strip = plane.sprite.Get();
        if (!strip) continue;
        plane.mainTextureOffset.x += dt * plane.speed * speedMultiplier;
        // An offset of 2.3 leaves 0.3, so a strip 10 wide sits 3 units left of restX. The wrap at
        // each whole repeat goes unseen because the strip repeats.
        const float fraction = plane.mainTextureOffset.x - std::floor(plane.mainTextureOffset.x);
        glm::vec3 at = strip->LocalPosition();
        at.x = plane.restX - fraction * plane.width;
        strip->SetLocalPosition(at);
    }
}
