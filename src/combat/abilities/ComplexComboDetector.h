#pragma once
#include <cstdint>
#include <deque>

#include "combat/abilities/ComboDetectorBase.h"

// Counts the run of hits among the latest bullets in firing order, whatever order they land in: a bullet
// still in flight holds the count back rather than breaking it.
class ComplexComboDetector : public ComboDetectorBase {
public:
    struct BulletStatus {
        int32_t index = 0;  // the bullet's number in firing order
        bool hit = false;
        bool done = false;  // it has hit or missed
    };

    using ComboDetectorBase::ComboDetectorBase;

    int32_t bulletsShot = 0;
    std::deque<BulletStatus> bullets;  // the latest 2 x maxCombo, oldest first

    void HandleBulletShot(glm::vec2 start, glm::vec2 direction, BulletSuperBase& bullet) override;
    void HandleHit(BulletSuperBase&, Target&, const BulletHitInfo&) override {}
    void HandleMiss(BulletSuperBase&) override {}
    void UpdateCombo();

private:
    // Marks the bullet's status when it is still among the kept ones, then counts again.
    void Land(int32_t index, bool hit);
};
