#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace engine {

class Rigidbody2D;

// The result of a ray cast; empty (false) when nothing was hit. A ray that starts inside a collider hits
// it at distance 0, with the normal facing back along the ray.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;  // of the cast's length

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
