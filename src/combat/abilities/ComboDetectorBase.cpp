/*
 * Listens to the weapon and turns each bullet's outcome into a call on the subclass, which decides
 * what the combo becomes and stores it with SetCombo. A subclass that needs more than the bullet
 * itself can override HandleBulletShot and hand its own handlers to Track.
 */
#include "combat/abilities/ComboDetectorBase.h"

#include "combat/PlayerController.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"

ComboDetectorBase::ComboDetectorBase(PlayerController* player, int32_t max) : maxCombo(max), Player(player) {
    // Without a player or weapon nothing is subscribed, so no shot reaches the detector.
    if (!player || !player->WeaponPtr()) return;
    weapon_ = player->WeaponPtr();
    // The lambda makes a virtual call, but only when a shot is fired, so a subclass override is
    // reached.
    shots_ = player->WeaponPtr()->OnBulletShotMoreInfo.Subscribe(
        [this](glm::vec2 start, glm::vec2 direction, BulletSuperBase& bullet) {
            HandleBulletShot(start, direction, bullet);
        });
}

ComboDetectorBase::~ComboDetectorBase() {
    *alive_ = false;
    if (auto weapon = weapon_.lock()) weapon->OnBulletShotMoreInfo.Unsubscribe(shots_);
}

void ComboDetectorBase::SetCombo(int32_t combo) {
    const int32_t old = combo_;
    combo_ = combo;
    OnComboChange.Invoke(old, combo);
}

void ComboDetectorBase::Track(BulletSuperBase& bullet,
                              std::function<void(Target&, const BulletHitInfo&)> onHit,
                              std::function<void()> onMiss) {
    std::weak_ptr<bool> alive = alive_;
    // Subscribe returns the subscription only after the handler is built, so the handler finds it
    // through this shared slot and can remove itself.
    auto hit = std::make_shared<engine::Subscription>();
    auto miss = std::make_shared<engine::Subscription>();
    engine::Ref<BulletSuperBase> shot(&bullet);
    *hit = bullet.OnHitTarget.Subscribe([alive, shot, hit, onHit](Target& target, const BulletHitInfo& info) {
        if (shot) shot->OnHitTarget.Unsubscribe(*hit);
        if (auto a = alive.lock(); a && *a) onHit(target, info);
    });
    *miss = bullet.OnMiss.Subscribe([alive, shot, miss, onMiss] {
        if (shot) shot->OnMiss.Unsubscribe(*miss);
        if (auto a = alive.lock(); a && *a) onMiss();
    });
}

void ComboDetectorBase::HandleBulletShot(glm::vec2, glm::vec2, BulletSuperBase& bullet) {
    // A plain pointer is enough because the handlers run from this bullet's own events.
    BulletSuperBase* shot = &bullet;
    Track(
        bullet, [this, shot](Target& target, const BulletHitInfo& hit) { HandleHit(*shot, target, hit); },
        [this, shot] { HandleMiss(*shot); });
}

// Unlike SetCombo(0), raises no event when the combo is already 0.
void ComboDetectorBase::ResetCombo() {
    if (combo_ != 0) SetCombo(0);
}
