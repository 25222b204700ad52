#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/weapons/WeaponInfoBase.h"
#include "combat/weapons/WeaponModelBase.h"
#include "platform/core/DataAsset.h"

class WeaponBase;

// Where one weapon sits in one character rig's hand, and how it is held when aiming.
struct WeaponInCharacterInfo {
    engine::AssetRef<WeaponInfoBase> Weapon;
    bool overridePositionInContainer = false;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    bool overrideAimingPosition = false;
    glm::vec3 aimingPosition{0.0f};
    glm::vec3 aimingRotation{0.0f};
    glm::vec3 aimingScale{1.0f};

    template <class V>
    void Fields(V& v) {
        v("Weapon", Weapon);
        v("overridePositionInContainer", overridePositionInContainer);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("overrideAimingPosition", overrideAimingPosition);
        v("aimingPosition", aimingPosition);
        v("aimingRotation", aimingRotation);
        v("aimingScale", aimingScale);
    }
};

// One character rig's placements of the weapons; a weapon without an entry uses its model's own poses.
class WeaponsInCharacterDB : public engine::DataAsset {
public:
    std::vector<WeaponInCharacterInfo> m_weapons;
    glm::vec3 globalOffsetAimPosition{0.0f};
    glm::vec3 globalOffsetAimRotation{0.0f};

    // The entry of the weapon's id, or an empty one (both overrides off). Two entries for one weapon id
    // are an error when the table is first built.
    const WeaponInCharacterInfo& Get(const std::string& id);
    const WeaponInCharacterInfo& Get(const WeaponInfoBase& weapon) { return Get(weapon.id); }
    glm::vec3 Position(const WeaponBase& weapon);
    glm::vec3 Rotation(const WeaponBase& weapon);
    glm::vec3 Scale(const WeaponBase& weapon);
    glm::vec3 AimPosition(const WeaponBase& weapon);
    glm::vec3 AimRotation(const WeaponBase& weapon);

    template <class V>
    void Fields(V& v) {
        v("m_weapons", m_weapons);
        v("globalOffsetAimPosition", globalOffsetAimPosition);
        v("globalOffsetAimRotation", globalOffsetAimRotation);
        DataAsset::Fields(v);
    }

private:
    glm::vec3 Pick(const WeaponBase& weapon, bool aim, glm::vec3 WeaponInCharacterInfo::*own,
                   glm::vec3 WeaponModelBase::*model, glm::vec3 fallback);
    std::map<std::string, size_t> m_db;  // weapon id -> index in m_weapons
    bool built_ = false;
};
