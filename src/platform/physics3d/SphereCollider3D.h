#pragma once
#include "platform/physics3d/Collider3D.h"

namespace engine {

// A sphere of `radius` around `center`; its object's largest scale scales the radius.
class SphereCollider3D : public Collider3D {
public:
    float radius = 0.5f;

    bool Cast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const override;
};

}  // namespace engine
