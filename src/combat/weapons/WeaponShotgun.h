#pragma once
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoShotgun.h"

// One shot spends one bullet of the magazine and fires a spread of pellets.
class WeaponShotgun : public WeaponBase {
public:
    WeaponShotgun(std::shared_ptr<WeaponInfoShotgun> info, PlayerController* character)
        : WeaponBase(info, character), Info(info) {}
    std::shared_ptr<WeaponInfoShotgun> Info;

    bool Shoot(glm::vec2 direction) override;
    // The way one pellet of a spread flies (a fresh draw at every call).
    static glm::vec2 PelletDirection(glm::vec2 direction, float spread);
};
