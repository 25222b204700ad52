/*
 * Ties each combat data class to a type name, so the asset system can find the C++ class from a
 * string.
 */
#include "combat/CombatAssets.h"

#include "combat/PlayerInfo.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/weapons/WeaponInfo.h"
#include "combat/weapons/WeaponInfoAutomatic.h"
#include "combat/weapons/WeaponInfoBazooka.h"
#include "combat/weapons/WeaponInfoShotgun.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "platform/core/AssetDatabase.h"

void RegisterCombatAssets() {
    using engine::AssetTypes;
    // The compiler cannot check these strings against the classes, so a renamed class needs its
    // entry checked by hand; here each name equals its class name.
    AssetTypes::Register<PlayerInfo>("PlayerInfo");
    AssetTypes::Register<WeaponInfo>("WeaponInfo");
    AssetTypes::Register<WeaponInfoBazooka>("WeaponInfoBazooka");
    AssetTypes::Register<WeaponInfoAutomatic>("WeaponInfoAutomatic");
    AssetTypes::Register<WeaponInfoShotgun>("WeaponInfoShotgun");
    AssetTypes::Register<WeaponsInCharacterDB>("WeaponsInCharacterDB");
    AssetTypes::Register<PlayerAIInfoBase>("PlayerAIInfoBase");
}
