#pragma once
#include "platform/physics3d/Collider3D.h"

namespace engine {

// A box of `size` around `center`, in its object's space.
class BoxCollider3D : public Collider3D {
public:
    glm::vec3 size{1.0f};

    bool Cast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const override;
};

}  // namespace engine
