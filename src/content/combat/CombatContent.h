#pragma once

namespace content {

// The duel's templates ("Arena", "Player Character", "Enemy Character", the weapon models, bullets and
// impacts), its layers and its data-asset classes.
void RegisterCombatContent();

void RegisterArenaTemplates();
void RegisterCharacterTemplates();
void RegisterWeaponTemplates();
void RegisterBulletTemplates();

}  // namespace content
