#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ray.h"

namespace engine {

// An axis-aligned box in world units: the exact extent of a collider (not the physics engine's
// fattened one). z plays no part: every test is made in the plane.
struct Bounds {
    glm::vec2 center{0.0f};
    glm::vec2 extents{0.0f};  // half the size

    static Bounds FromMinMax(glm::vec2 min, glm::vec2 max);
    glm::vec2 Min() const { return center - extents; }
    glm::vec2 Max() const { return center + extents; }
    glm::vec2 Size() const { return extents * 2.0f; }

    // Edges count as inside.
    bool Contains(glm::vec2 point) const;
    bool Contains(glm::vec3 point) const { return Contains(glm::vec2(point)); }
    // Whether the ray, unbounded forwards, meets the box; `distance` (optional) gets the distance along
    // the ray's direction to the entry point, 0 when the origin is inside. A zero direction never hits.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
    void Encapsulate(glm::vec2 point);
};

}  // namespace engine
