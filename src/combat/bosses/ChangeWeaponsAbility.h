#pragma once
#include <cstdint>

#include "combat/bosses/BossAbility.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "combat/weapons/WeaponModify.h"
#include "platform/core/DataAsset.h"

// The weapon switch's record (ChangeWeaponsTreeAI::ChangeWeaponsAbility), apart from its tree so that
// the info assets and the enemy tuning modifier hold it without the tree's headers.
class ChangeWeaponsTreeAI_Ability : public BossAbility {
public:
    float maxSecondaryWeaponTime = 10.0f;  // seconds
    int32_t maxSecondaryWeaponShots = 20;  // negative: no shot limit
    engine::AssetRef<WeaponInfoBase> secondaryWeapon;
    WeaponModify weaponModifier;

    void ModifyBossAbility(const BossAbility& modifier) override;

    template <class V>
    void Fields(V& v) {
        v("maxSecondaryWeaponTime", maxSecondaryWeaponTime);
        v("maxSecondaryWeaponShots", maxSecondaryWeaponShots);
        v("secondaryWeapon", secondaryWeapon);
        v("weaponModifier", weaponModifier);
        BossAbility::Fields(v);
    }
};
