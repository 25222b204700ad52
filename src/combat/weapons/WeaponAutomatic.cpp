#include "combat/weapons/WeaponAutomatic.h"

#include <algorithm>

#include "combat/PlayerController.h"
#include "combat/bullets/BulletBase.h"
#include "combat/bullets/BulletBasePool.h"
#include "combat/bullets/WarmPool.h"

WeaponAutomatic::WeaponAutomatic(std::shared_ptr<WeaponInfoAutomatic> info, PlayerController* character)
    : WeaponBase(info, character), Info(info) {
    // A magazine's worth in advance covers a burst in flight.
    bullets_ = std::make_shared<BulletBasePool>(Info->bulletTemplate, std::max(Info->capacity, 1));
    WarmPool(*bullets_);
    if (ModelInstance)
        modelRemoved_ = ModelInstance->OnRemovedEvents.Subscribe([this] { bullets_->Clear(); });
}

WeaponAutomatic::~WeaponAutomatic() {
    if (ModelInstance) ModelInstance->OnRemovedEvents.Unsubscribe(modelRemoved_);
}

bool WeaponAutomatic::Shoot(glm::vec2 direction) {
    const Gate gate = CheckShot();
    if (gate != Gate::Fire) return gate == Gate::UsedUp;
    const glm::vec2 muzzle = MuzzlePosition();
    BulletBase* bullet = bullets_->Spawn(ShootPosition());
    if (!bullet) return false;
    StartShot();
    // Every bullet is handed out before it flies, as with any weapon: the opponent's shot detection
    // and whatever follows single bullets (hit sounds and feedback, combos, the HUD, objectives).
    OnBulletShotMoreInfo.Invoke(muzzle, direction, *bullet);
    OnBulletShot.Invoke(direction);
    bullet->Init(Info, *Player, muzzle, direction);
    OnShoot.Invoke(currentBullets, Info->capacity);
    return true;
}
