#pragma once
#include "combat/abilities/ComboDetectorBase.h"

// A hit adds one to the combo (up to its most), a miss ends it.
class SimpleComboDetector : public ComboDetectorBase {
public:
    using ComboDetectorBase::ComboDetectorBase;
    void HandleHit(BulletSuperBase& bullet, Target& target, const BulletHitInfo& hit) override;
    void HandleMiss(BulletSuperBase& bullet) override;
};
