/*
 * Single entry point that sets up the duel by calling each part's own registration function in
 * turn.
 */
#include "content/combat/CombatContent.h"

#include "combat/CombatAssets.h"
#include "content/combat/GameLayers.h"

namespace content {

void RegisterCombatContent() {
    RegisterCombatAssets();
    RegisterLayers();
    RegisterArenaTemplates();
    RegisterCharacterTemplates();
    RegisterWeaponTemplates();
    RegisterBulletTemplates();
    RegisterInputTemplates();
}

}  // namespace content
