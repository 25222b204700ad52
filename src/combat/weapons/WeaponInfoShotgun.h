#pragma once
#include "combat/weapons/WeaponInfoBase.h"

// A weapon whose one shot is a spread of pellets.
class WeaponInfoShotgun : public WeaponInfoBase {
public:
    int32_t pelletsCount = 4;
    float spread = 1.0f;

    std::shared_ptr<WeaponBase> CreateWeapon(PlayerController* character) override;

    template <class V>
    void Fields(V& v) {
        v("pelletsCount", pelletsCount);
        v("spread", spread);
        WeaponInfoBase::Fields(v);
    }
};
