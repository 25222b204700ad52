#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ray.h"

namespace engine {

class Rigidbody3D;

// Base of the 3D colliders: a shape at its object's full transform (3D tilt included), found by the 3D
// queries while it is enabled on an active object. There is no 3D simulation: colliders stop nothing
// and report no contacts; they are there to be hit by rays (pointer picking, snapping onto ground).
class Collider3D : public Component {
public:
    glm::vec3 center{0.0f};  // local
    bool isTrigger = false;  // queries hit triggers too

    // The body this collider moves with (on its object or above), if any.
    Rigidbody3D* AttachedRigidbody() const;
    // Where a world ray (unit direction) first enters the shape within `maxDistance`: false when it
    // misses or starts inside.
    virtual bool Cast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const = 0;

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine
