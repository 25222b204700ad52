#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

class Target;

// What every bullet hit hands to its listeners.
struct BulletHitInfo {
    engine::Ref<Target> target;
    engine::Ref<engine::Collider2D> collider;  // the collider touched
    bool isHeadshot = false;
    glm::vec3 contactPoint{0.0f};    // z = 0; for an explosion, the target's position
    glm::vec2 bulletVelocity{0.0f};  // filled only in the record built at the contact
    glm::vec2 normal{0.0f};
    glm::vec2 bulletDirection{0.0f};  // filled only in the record built at the contact
    uint64_t damageDone = 0;          // the bullet's damage; for hit listeners, the damage dealt
};
