#pragma once
#include <memory>

#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoAutomatic.h"

class BulletBasePool;

// Fires continuously while the trigger is held. Its bullets are plain ones (removed by their first
// contact, damage taken from the shooter at the hit); they come from a pool of their own, so a shot
// makes no new object. It plays no shot sound; like every weapon it hands out each bullet it fires.
class WeaponAutomatic : public WeaponBase {
public:
    WeaponAutomatic(std::shared_ptr<WeaponInfoAutomatic> info, PlayerController* character);
    ~WeaponAutomatic() override;
    std::shared_ptr<WeaponInfoAutomatic> Info;

    bool Shoot(glm::vec2 direction) override;

private:
    std::shared_ptr<BulletBasePool> bullets_;
    engine::Subscription modelRemoved_;
};
