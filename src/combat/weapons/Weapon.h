#pragma once
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfo.h"

// A single-shot weapon: one pooled bullet per shot.
class Weapon : public WeaponBase {
public:
    Weapon(std::shared_ptr<WeaponInfo> info, PlayerController* character)
        : WeaponBase(info, character), Info(info) {}
    std::shared_ptr<WeaponInfo> Info;
};
