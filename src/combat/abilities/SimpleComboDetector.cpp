#include "combat/abilities/SimpleComboDetector.h"

void SimpleComboDetector::HandleHit(BulletSuperBase&, Target&, const BulletHitInfo&) {
    if (Combo() == maxCombo) return;
    SetCombo(Combo() + 1);
}

void SimpleComboDetector::HandleMiss(BulletSuperBase&) {
    SetCombo(0);  // raised even when it was 0 already
}
