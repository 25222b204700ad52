#pragma once
#include <cstdint>
#include <memory>

#include "combat/AIModifyInfo.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "combat/weapons/WeaponModify.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/DataAsset.h"

// One level of a survival section: its enemy (character, weapon and the overrides of its tuning and
// weapon) and the coins each hit of the player earns in it.
class SurvivalWorldLevel {
public:
    int32_t coinsPerShot = 1;
    int32_t coinsHeadshotMultiplier = 4;
    engine::AssetRef<CharacterCreatorInfo> m_enemy;
    engine::AssetRef<WeaponInfoBase> m_weapon;
    AIModifyInfo m_aiModifier;
    WeaponModify m_weaponModifier;

    // A fresh copy of the enemy whose info is a tuned copy of the template's enemy info (none when the
    // template's info is no enemy info) holding a modified copy of the level's weapon; the template's
    // look stays. The catalogue's assets are never changed.
    std::shared_ptr<CharacterCreatorInfo> GenerateCharacter() const;

    template <class V>
    void Fields(V& v) {
        v("coinsPerShot", coinsPerShot);
        v("coinsHeadshotMultiplier", coinsHeadshotMultiplier);
        v("m_enemy", m_enemy);
        v("m_weapon", m_weapon);
        v("m_aiModifier", m_aiModifier);
        v("m_weaponModifier", m_weaponModifier);
    }
};
