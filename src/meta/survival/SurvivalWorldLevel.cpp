/*
 * Builds a level's tuned enemy from its template, or null without one.
 */
#include "meta/survival/SurvivalWorldLevel.h"

std::shared_ptr<CharacterCreatorInfo> SurvivalWorldLevel::GenerateCharacter() const {
    if (!m_enemy) return nullptr;
    return m_enemy->TunedCopy(m_aiModifier, m_weapon, m_weaponModifier);
}
