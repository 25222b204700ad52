/*
 * Names the game's layers, then resets the collision table and cuts the pairs that must not touch.
 */
#include "content/combat/GameLayers.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace content {

void RegisterLayers() {
    using engine::LayerMask;
    using engine::Physics2D;
    LayerMask::SetLayerName(layers::Platform, "Platform");
    LayerMask::SetLayerName(layers::Player, "Player");
    LayerMask::SetLayerName(layers::Enemy, "Enemy");
    LayerMask::SetLayerName(layers::Zone, "Zone");
    // Has to come before the rules below, or it would wipe them.
    Physics2D::ResetLayerCollisions();
    // Leaves out Player and Enemy, so bullets pass the standing colliders and strike body parts
    // instead.
    Physics2D::SetLayerCollisionMask(layers::IgnoreRaycast,
                                     LayerMask::Of(0) | LayerMask::Of(layers::Platform));
    Physics2D::IgnoreLayerCollision(layers::Player, layers::Player);
    Physics2D::IgnoreLayerCollision(layers::Enemy, layers::Enemy);
    Physics2D::IgnoreLayerCollision(layers::Platform, layers::Platform);
    Physics2D::SetLayerCollisionMask(layers::Zone, 0);
}

}  // namespace content
