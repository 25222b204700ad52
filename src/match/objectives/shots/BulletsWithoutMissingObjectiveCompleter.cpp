#include "match/objectives/shots/BulletsWithoutMissingObjectiveCompleter.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Log.h"

ObjectiveCompleter& BulletsWithoutMissingObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<BulletsWithoutMissingObjectiveCompleter>(parent);
}

// Bullets are numbered in firing order. A run is anchored on the bullet that hits: it completes at a
// hit whose amount - 1 predecessors in the list have hit too, so out-of-order hits complete late.
void BulletsWithoutMissingObjectiveCompleter::OnBulletFired(BulletSuperBase& bullet) {
    if (done) return;
    const int32_t number = bulletsShot++;
    bullets.push_back({number, false});
    bullet.OnHitTarget.Subscribe(*this, [this, number](Target&, const BulletHitInfo&) { HandleHit(number); });
    bullet.OnMiss.Subscribe(*this, [this, number] { HandleMiss(number); });
}

std::vector<BulletStatus>::iterator BulletsWithoutMissingObjectiveCompleter::Find(int32_t number) {
    return std::find_if(bullets.begin(), bullets.end(),
                        [number](const BulletStatus& status) { return status.index == number; });
}

void BulletsWithoutMissingObjectiveCompleter::HandleHit(int32_t number) {
    auto it = Find(number);
    if (it == bullets.end()) return;
    it->hit = true;
    const int32_t n = Info->amount;
    const auto p = static_cast<int32_t>(it - bullets.begin());
    if (p < n - 1) return;
    for (int32_t i = p; i > p - n; --i)
        if (!bullets[static_cast<size_t>(i)].hit) return;
    engine::Log::Info(fmt::format("Completed {} bullets in a row", n));
    done = true;
    bullets.clear();
}

void BulletsWithoutMissingObjectiveCompleter::HandleMiss(int32_t number) {
    auto it = Find(number);
    if (it != bullets.end()) bullets.erase(bullets.begin(), it + 1);
}
