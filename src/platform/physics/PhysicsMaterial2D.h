#pragma once

namespace engine {

// Surface values of a collider: how much it grips and how much it bounces (0 none, 1 fully elastic).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine
