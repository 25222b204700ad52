#pragma once
#include <memory>
#include <string>

#include "combat/OverrideValues.h"

class WeaponInfoBase;

// A bounty's, survival level's or boss ability's override of a weapon asset's values.
class WeaponModify {
public:
    std::string defaultAsset;
    bool active = false;
    OverrideValue<float> capacity;
    OverrideValue<float> shootCooldown;
    OverrideValue<float> bulletSpeed;
    OverrideValue<float> pelletsCount;
    OverrideValue<float> spread;
    OverrideValue<double> damagePerBullet;
    OverrideValue<bool> followPlayer;

    // A copy of the asset with the active values applied (the asset itself is never changed); whole
    // counts are truncated towards zero.
    std::shared_ptr<WeaponInfoBase> Modify(const WeaponInfoBase& asset) const;

    template <class V>
    void Fields(V& v) {
        v("defaultAsset", defaultAsset);
        v("active", active);
        v("capacity", capacity);
        v("shootCooldown", shootCooldown);
        v("bulletSpeed", bulletSpeed);
        v("pelletsCount", pelletsCount);
        v("spread", spread);
        v("damagePerBullet", damagePerBullet);
        v("followPlayer", followPlayer);
    }
};
