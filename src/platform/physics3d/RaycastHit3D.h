#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics3d/Collider3D.h"

namespace engine {

class Rigidbody3D;

// The result of a 3D ray cast; empty (false) when nothing was hit.
struct RaycastHit3D {
    Ref<Collider3D> collider;
    Ref<Rigidbody3D> rigidbody;  // the body the collider moves with, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
