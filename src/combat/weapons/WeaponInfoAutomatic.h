#pragma once
#include "combat/weapons/WeaponInfoBase.h"

// A weapon that fires continuously while the trigger is held.
class WeaponInfoAutomatic : public WeaponInfoBase {
public:
    std::shared_ptr<WeaponBase> CreateWeapon(PlayerController* character) override;
};
