/*
 * Does the geometry of a flat box kept as centre and half size. The tests work on the corners
 * derived by Min and Max, and Encapsulate goes through corners and back.
 */
#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Corners (1, 2) and (5, 4) give centre (3, 3) and extents (2, 1). The corners are not sorted, so
// min must not exceed max.
Bounds Bounds::FromMinMax(glm::vec2 min, glm::vec2 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(glm::vec2 p) const {
    const glm::vec2 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    const glm::vec2 d(ray.direction);
    const float length = glm::length(d);
    if (length <= 0.0f) return false;
    const glm::vec2 dir = d / length;
    const glm::vec2 o(ray.origin);
    const glm::vec2 lo = Min(), hi = Max();
    // Slab test; the entry distance is clamped at 0 so an origin inside reports 0.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this slab would divide by zero, so its origin alone decides.
        if (dir[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / dir[axis];
        float t2 = (hi[axis] - o[axis]) / dir[axis];
        // A ray running towards negative coordinates meets the high edge first.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (distance) *distance = tMin;
    return true;
}

void Bounds::Encapsulate(glm::vec2 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

}  // namespace engine
