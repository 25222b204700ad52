#pragma once
#include "combat/weapons/WeaponInfoBase.h"

// A single-shot weapon (pistols and the like).
class WeaponInfo : public WeaponInfoBase {
public:
    std::shared_ptr<WeaponBase> CreateWeapon(PlayerController* character) override;
};
