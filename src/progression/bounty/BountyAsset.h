#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "combat/AIModifyInfo.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "combat/weapons/WeaponModify.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "persistence/SerializableBigInteger.h"
#include "platform/core/DataAsset.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinStyleAsset.h"

template <class T, class V>
concept VisitsFields = requires(T& t, V& v) {
    t.Fields(v);
};

// One bounty: the enemy (its character, look, weapon and the overrides of its tuning and weapon), its
// money reward, fame points and XP, and the difficulty the designer gave it. World and Index are its
// place in the catalogue, set when the bounty manager starts.
class BountyAsset : public engine::DataAsset {
public:
    int32_t Index = 0;
    int32_t World = 0;
    std::string nameId;
    std::string contentId;
    std::string thumbnail;
    engine::AssetRef<CharacterCreatorInfo> character;
    engine::AssetRef<SkinInfo> skin;  // none: the character template's own look
    engine::AssetRef<SkinStyleAsset> style;
    engine::AssetRef<WeaponInfoBase> weapon;
    AIModifyInfo aiModifier;
    WeaponModify weaponModifier;
    SerializableBigInteger bountyReward;
    uint64_t bountyCoinsReward = 0;  // the older reward, paid when bountyReward is not positive
    int32_t difficulty = 0;          // 1 or less is easy
    int32_t coinsHeadshotMultiplier = 4;
    int32_t xp = 1;
    int32_t famePoints = 1;

    // The money reward; a reward beyond 64 bits pays the largest 64-bit count.
    uint64_t Reward() const;
    bool IsEasy() const { return difficulty < 2; }
    void Initialize(int32_t world, int32_t index) {
        World = world;
        Index = index;
    }

    // A fresh copy of the character whose info is a tuned copy of the template's enemy info (none when
    // the template's info is no enemy info) holding a modified copy of the bounty's weapon, with the
    // bounty's style and, when set, its skin. The catalogue's assets are never changed.
    std::shared_ptr<CharacterCreatorInfo> GenerateCharacter() const;

    template <class V>
    void Fields(V& v) {
        v("nameId", nameId);
        v("contentId", contentId);
        v("thumbnail", thumbnail);
        v("character", character);
        v("skin", skin);
        v("style", style);
        v("weapon", weapon);
        v("aiModifier", aiModifier);
        v("weaponModifier", weaponModifier);
        v("bountyReward", bountyReward);
        v("bountyCoinsReward", bountyCoinsReward);
        v("difficulty", difficulty);
        v("coinsHeadshotMultiplier", coinsHeadshotMultiplier);
        v("xp", xp);
        v("famePoints", famePoints);
        DataAsset::Fields(v);
    }
};
