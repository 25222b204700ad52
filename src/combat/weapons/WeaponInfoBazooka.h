#pragma once
#include "combat/weapons/WeaponInfo.h"

// A single-shot weapon whose missiles can home on the enemy.
class WeaponInfoBazooka : public WeaponInfo {
public:
    bool followTarget = false;

    template <class V>
    void Fields(V& v) {
        v("followTarget", followTarget);
        WeaponInfo::Fields(v);
    }
};
