#pragma once
#include <glm/glm.hpp>

#include "combat/Target.h"
#include "combat/bullets/BulletHitInfo.h"

class BulletSuperBase;

// A surface that turns bullets aside (tagged "Ricochet"); it takes damage only when told to.
class RicochetSurface : public Target {
public:
    bool changeLayer = true;
    bool reflectWithVelocity = false;  // reflect the bullet's velocity, else its facing direction
    bool takeDamage = false;

    void OnCreated() override;
    void TakeDamage(uint64_t damage) override;
    // The bullet's new direction: its velocity or facing, mirrored about the contact normal.
    virtual glm::vec2 GetRicochetDirection(const BulletSuperBase& bullet, const BulletHitInfo& record) const;
};
