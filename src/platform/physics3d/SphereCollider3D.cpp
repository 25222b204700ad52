/*
 * Tests a ray against a sphere by solving their quadratic in world space, reporting the near hit's
 * distance and outward normal.
 */
#include "platform/physics3d/SphereCollider3D.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace engine {

bool SphereCollider3D::Cast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
    const glm::vec3 scale = glm::abs(Owner().LossyScale());
    const float r = std::abs(radius) * std::max(scale.x, std::max(scale.y, scale.z));
    const glm::vec3 c = Owner().TransformPoint(center);
    const glm::vec3 m = ray.origin - c;
    const float b = glm::dot(m, ray.direction);
    const float outside = glm::dot(m, m) - r * r;
    if (outside < 0.0f || (outside > 0.0f && b > 0.0f)) return false;  // starts inside, or points away
    // The quadratic's leading term is left out, so the direction must have unit length. From 5
    // units away towards radius 1: b -5, outside 24, disc 1, distance 4.
    const float disc = b * b - outside;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    const glm::vec3 off = ray.GetPoint(t) - c;
    // A zero radius puts the hit on the centre, where there is nothing to normalise.
    normal = glm::dot(off, off) > 0.0f ? glm::normalize(off) : -ray.direction;
    return true;
}

}  // namespace engine
