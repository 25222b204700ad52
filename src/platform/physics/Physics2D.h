#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The physics world's settings and queries. The world steps once per fixed step of the frame loop;
// contacts and overlaps found during a step are delivered after it.
//
// Queries see the colliders where their objects are now (moved transforms are taken over first), hit
// triggers too, and report a collider that the cast starts inside at distance 0.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = ~0u;
    // Every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec2 Gravity();
    static void SetGravity(glm::vec2 gravity);

    // The collision matrix: which pairs of layers touch. Every pair does until told otherwise.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that `layer` touches.
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    // Every pair touches again.
    static void ResetLayerCollisions();

    // The first collider along the ray within `distance`.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider along the ray, nearest first; fills `results` (cleared first) and returns the count.
    static int RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                          std::vector<RaycastHit2D>& results);
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider whose outline overlaps the circle, each once, in the order the world finds them.
    static int OverlapCircleAll(glm::vec2 center, float radius, uint32_t layerMask,
                                std::vector<Ref<Collider2D>>& results);
    static std::vector<Ref<Collider2D>> OverlapCircleAll(glm::vec2 center, float radius,
                                                         uint32_t layerMask = kDefaultRaycastLayers);
    // The first collider whose outline contains the point, or none.
    static Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask = kDefaultRaycastLayers);

    // Takes over transforms moved from code (done before every step and query).
    static void SyncTransforms();
    // One step of the world by `seconds`, then the delivery of its contacts. The frame loop calls this.
    static void Simulate(float seconds);
};

}  // namespace engine
