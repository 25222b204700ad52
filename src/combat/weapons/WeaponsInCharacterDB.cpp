/*
 * Answers where a weapon sits in a rig's hand and how it is aimed. The public pose methods all go
 * through Pick, which looks up the rig's entry by weapon id and chooses between that entry, the
 * weapon's model and a fallback. The id index is built on the first lookup and kept from then on.
 */
#include "combat/weapons/WeaponsInCharacterDB.h"

#include <stdexcept>

#include "combat/weapons/WeaponBase.h"

const WeaponInCharacterInfo& WeaponsInCharacterDB::Get(const std::string& id) {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const WeaponInCharacterInfo none;
    if (!built_) {
        built_ = true;
        // The map stores positions in m_weapons, so the list must not be reordered or shortened
        // once the index is built.
        for (size_t i = 0; i < m_weapons.size(); ++i) {
            const auto& entry = m_weapons[i];
            // Entries with no weapon have no id to index and are skipped.
            if (!entry.Weapon) continue;
            // emplace leaves an existing key alone and reports false, which is how a second entry
            // for one id is noticed.
            if (!m_db.emplace(entry.Weapon->id, i).second) {
                throw std::logic_error("The rig '" + Name() + "' places the weapon '" + entry.Weapon->id +
                                       "' twice");
            }
        }
    }
    auto it = m_db.find(id);
    return it == m_db.end() ? none : m_weapons[it->second];
}

// The entry's placement when it overrides, else the model's own; aim poses add the rig's offset.
glm::vec3 WeaponsInCharacterDB::Pick(const WeaponBase& weapon, bool aim,
                                     glm::vec3 WeaponInCharacterInfo::*own, glm::vec3 WeaponModelBase::*model,
                                     glm::vec3 fallback) {
    const auto& entry = Get(*weapon.InfoBase);
    // One flag switches a whole group: position, rotation and scale together, or both aim values
    // together. An entry that overrides only to move the weapon must therefore also hold the
    // wanted rotation and scale.
    const bool overridden = aim ? entry.overrideAimingPosition : entry.overridePositionInContainer;
    const WeaponModelBase* m = weapon.ModelInstance.Get();
    // The fallback is used only when the entry does not override and the weapon has no model
    // instance.
    return overridden ? entry.*own : (m ? m->*model : fallback);
}

glm::vec3 WeaponsInCharacterDB::Position(const WeaponBase& weapon) {
    return Pick(weapon, false, &WeaponInCharacterInfo::position, &WeaponModelBase::rightHandPosition,
                glm::vec3(0.0f));
}

glm::vec3 WeaponsInCharacterDB::Rotation(const WeaponBase& weapon) {
    return Pick(weapon, false, &WeaponInCharacterInfo::rotation, &WeaponModelBase::rightHandRotation,
                glm::vec3(0.0f));
}

glm::vec3 WeaponsInCharacterDB::Scale(const WeaponBase& weapon) {
    return Pick(weapon, false, &WeaponInCharacterInfo::scale, &WeaponModelBase::rightHandScale,
                glm::vec3(1.0f));
}

// The offset is added to an overridden pose too: an aimingPosition of (0, 1, 0) with an offset of
// (0, 0.5, 0) gives (0, 1.5, 0).
glm::vec3 WeaponsInCharacterDB::AimPosition(const WeaponBase& weapon) {
    return Pick(weapon, true, &WeaponInCharacterInfo::aimingPosition, &WeaponModelBase::aimPosition,
                glm::vec3(0.0f)) +
           globalOffsetAimPosition;
}

glm::vec3 WeaponsInCharacterDB::AimRotation(const WeaponBase& weapon) {
    return Pick(weapon, true, &WeaponInCharacterInfo::aimingRotation, &WeaponModelBase::aimRotation,
                glm::vec3(0.0f)) +
           globalOffsetAimRotation;
}
