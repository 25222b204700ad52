#pragma once
#include <cstdint>

#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Templates.h"

// A bullet that is a spread of pellets, each its own bullet made from `pelletTemplate` under this one. It
// hits with the first pellet that hits and misses once every pellet has missed. Made and launched by
// hand: no weapon or pool hands it out.
class ShotgunBullet : public BulletSuperBase {
public:
    int32_t pelletsCount = 8;
    float spread = 1.0f;
    engine::Template pelletTemplate;

    void Shoot(glm::vec2 start, glm::vec2 direction) override;
    // Each pellet shows its own impact.
    void HandleImpactEffect(const BulletHitInfo&) override {}

private:
    bool hitForwarded_ = false;
    int32_t pellets_ = 0;
    int32_t missed_ = 0;
};
