/*
 * Ties the names used by data and templates to C++ types for skins, skills, weapons, bounties and
 * XP. Each asset class is registered under a string, which is the key that data must spell
 * exactly, so this has to run before such assets are loaded. The skin, stat and XP templates are
 * added by separate functions called at the end.
 */
#include "content/progression/ProgressionContent.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/skills/SkillContainerAssetBase.h"
#include "progression/skills/SkillTreeAsset.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinStyleAsset.h"
#include "progression/skins/SkinsDB.h"
#include "progression/skins/SkinsPurchasableInfo.h"
#include "progression/unlockables/WeaponUnlockableInfo.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/xp/XPIncreaserManager.h"

namespace content {

void RegisterProgressionContent() {
    using engine::AssetTypes;
    AssetTypes::Register<SkinInfo>("SkinInfo");
    AssetTypes::Register<SkinStyleAsset>("SkinStyleAsset");
    AssetTypes::Register<SkinsPurchasableInfo>("SkinsPurchasableInfo");
    AssetTypes::Register<SkinsDB>("SkinsDB");
    AssetTypes::Register<SkillTreeAsset>("SkillTreeAsset");
    AssetTypes::Register<WeaponContainerAsset>("WeaponContainerAsset");
    AssetTypes::Register<WeaponsDB>("WeaponsDB");
    AssetTypes::Register<DamageSkillContainerAsset>("DamageSkillContainerAsset");
    AssetTypes::Register<HealthSkillContainerAsset>("HealthSkillContainerAsset");
    AssetTypes::Register<BulletSpeedSkillContainerAsset>("BulletSpeedSkillContainerAsset");
    AssetTypes::Register<MovementSpeedContainerAsset>("MovementSpeedContainerAsset");
    AssetTypes::Register<ReloadTimeContainerAsset>("ReloadTimeContainerAsset");
    AssetTypes::Register<SurvivalWorldInfo>("SurvivalWorldInfo");
    AssetTypes::Register<BountyAsset>("BountyAsset");
    AssetTypes::Register<BountiesDB>("BountiesDB");
    // The key keeps the namespace, joined with a dot instead of the C++ "::".
    AssetTypes::Register<Unlockables::WeaponUnlockableInfo>("Unlockables.WeaponUnlockableInfo");
    engine::Templates::Register(
        "XP Increaser", [](engine::SceneObject& root) { root.AddComponent<XP::XPIncreaserManager>(); });
    RegisterSkinTemplates();
    // This call also registers the stat asset classes and the stats tutorial, so neither needs a
    // line of its own here.
    RegisterStatsContent();
    RegisterXPTemplates();
}

}  // namespace content
