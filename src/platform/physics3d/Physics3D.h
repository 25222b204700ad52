#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Ray.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics3d/RaycastHit3D.h"

namespace engine {

class Collider3D;
class Rigidbody3D;

// The 3D queries over the enabled 3D colliders, each where its object is now. A ray that starts inside
// a collider does not hit it (a ray from inside the ground does not find the ground).
class Physics3D {
public:
    // The same layers as the 2D queries: every layer but "Ignore Raycast" by default.
    static constexpr uint32_t kAllLayers = Physics2D::kAllLayers;
    static constexpr uint32_t kDefaultRaycastLayers = Physics2D::kDefaultRaycastLayers;
    static constexpr float kInfinity = Physics2D::kInfinity;

    // The nearest collider along the ray within `maxDistance` whose object's layer is in the mask (the
    // first enabled one on a tie). A zero direction hits nothing.
    static RaycastHit3D Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers);
    static RaycastHit3D Raycast(const Ray& ray, float maxDistance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
    }

private:
    friend class Collider3D;
    friend class Rigidbody3D;
    static void Add(Collider3D& collider);
    static void Remove(Collider3D& collider);
    // The body moves at the next physics step.
    static void Queue(Rigidbody3D& body);
    static void Step();
};

}  // namespace engine
