#include "combat/abilities/ComplexComboDetector.h"

void ComplexComboDetector::HandleBulletShot(glm::vec2, glm::vec2, BulletSuperBase& bullet) {
    const int32_t index = bulletsShot++;
    if (static_cast<int64_t>(bullets.size()) >= 2 * static_cast<int64_t>(maxCombo) && !bullets.empty())
        bullets.pop_front();
    bullets.push_back(BulletStatus{index, false, false});
    Track(
        bullet, [this, index](Target&, const BulletHitInfo&) { Land(index, true); },
        [this, index] { Land(index, false); });
}

void ComplexComboDetector::Land(int32_t index, bool hit) {
    // The statuses hold consecutive bullet numbers, so a bullet's place follows from its number.
    if (!bullets.empty() && index >= bullets.front().index && index <= bullets.back().index) {
        BulletStatus& status = bullets[static_cast<size_t>(index - bullets.front().index)];
        if (hit) status.hit = true;
        status.done = true;
    }
    UpdateCombo();
}

void ComplexComboDetector::UpdateCombo() {
    int32_t count = 0;
    bool countedHit = false;
    for (auto it = bullets.rbegin(); it != bullets.rend() && count < maxCombo; ++it) {
        if (!it->done) {
            // In flight behind a counted hit: the run is not known yet.
            if (countedHit) return;
            continue;
        }
        if (!it->hit) break;
        ++count;
        countedHit = true;
    }
    if (count != Combo()) SetCombo(count);
}
