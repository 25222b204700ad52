/*
 * Ties the achievement classes to the names under which the asset system knows them, then adds the
 * templates of the achievements screen. The database class is registered first, followed by the
 * achievement kinds, grouped as their headers are: statistics, bounties and worlds, progression,
 * and match. The data and the look are set up by the same call, so a caller needs no second step
 * for the screen.
 */
#include "content/meta/AchievementsContent.h"

#include "meta/achievements/TuskvaleAchievementsDB.h"
#include "meta/achievements/kinds/bounty/TAchCompleteWorld.h"
#include "meta/achievements/kinds/bounty/TAchDiscoverStickersFromWorld.h"
#include "meta/achievements/kinds/bounty/TAchGlobalStickers.h"
#include "meta/achievements/kinds/bounty/TAchPurchaseWorld.h"
#include "meta/achievements/kinds/bounty/TAchSpecificBounties.h"
#include "meta/achievements/kinds/match/TAchFlawlessVictory.h"
#include "meta/achievements/kinds/match/TAchRevive.h"
#include "meta/achievements/kinds/progression/TAchClaimHunterXPAmount.h"
#include "meta/achievements/kinds/progression/TAchFameLevel.h"
#include "meta/achievements/kinds/progression/TAchPurchaseSkillToLevel.h"
#include "meta/achievements/kinds/progression/TAchSaveMoney.h"
#include "meta/achievements/kinds/progression/TAchUpgradeWeapon.h"
#include "meta/achievements/kinds/statistics/TAchClaimHunterXP.h"
#include "meta/achievements/kinds/statistics/TAchCompleteBountiesWithDifficulty.h"
#include "meta/achievements/kinds/statistics/TAchCompleteXBounties.h"
#include "meta/achievements/kinds/statistics/TAchDraculaLights.h"
#include "meta/achievements/kinds/statistics/TAchPlayTime.h"
#include "meta/achievements/kinds/statistics/TAchPsychoGasTime.h"
#include "meta/achievements/kinds/statistics/TAchPulseLaserHits.h"
#include "meta/achievements/kinds/statistics/TAchShootBullets.h"
#include "meta/achievements/kinds/statistics/TAchViradozLaserTime.h"
#include "platform/core/AssetDatabase.h"

namespace content {

using engine::AssetTypes;

// Each string repeats its class name exactly. Nothing here checks that the two agree, so a renamed
// class needs its string considered separately: the string is the key, and a changed key no longer
// matches data that uses the old one. A new kind needs both its include and a line here.
void RegisterAchievementsContent() {
    AssetTypes::Register<TuskvaleAchievementsDB>("TuskvaleAchievementsDB");
    AssetTypes::Register<TAchClaimHunterXP>("TAchClaimHunterXP");
    AssetTypes::Register<TAchCompleteBountiesWithDifficulty>("TAchCompleteBountiesWithDifficulty");
    AssetTypes::Register<TAchCompleteXBounties>("TAchCompleteXBounties");
    AssetTypes::Register<TAchPlayTime>("TAchPlayTime");
    AssetTypes::Register<TAchShootBullets>("TAchShootBullets");
    AssetTypes::Register<TAchPsychoGasTime>("TAchPsychoGasTime");
    AssetTypes::Register<TAchViradozLaserTime>("TAchViradozLaserTime");
    AssetTypes::Register<TAchDraculaLights>("TAchDraculaLights");
    AssetTypes::Register<TAchPulseLaserHits>("TAchPulseLaserHits");
    AssetTypes::Register<TAchCompleteWorld>("TAchCompleteWorld");
    AssetTypes::Register<TAchDiscoverStickersFromWorld>("TAchDiscoverStickersFromWorld");
    AssetTypes::Register<TAchGlobalStickers>("TAchGlobalStickers");
    AssetTypes::Register<TAchSpecificBounties>("TAchSpecificBounties");
    AssetTypes::Register<TAchPurchaseWorld>("TAchPurchaseWorld");
    AssetTypes::Register<TAchFameLevel>("TAchFameLevel");
    AssetTypes::Register<TAchSaveMoney>("TAchSaveMoney");
    // A different class from TAchClaimHunterXP above, despite the similar name: this one belongs
    // to the progression kinds, that one to the statistics kinds. Take care not to swap their
    // keys.
    AssetTypes::Register<TAchClaimHunterXPAmount>("TAchClaimHunterXPAmount");
    AssetTypes::Register<TAchUpgradeWeapon>("TAchUpgradeWeapon");
    AssetTypes::Register<TAchPurchaseSkillToLevel>("TAchPurchaseSkillToLevel");
    AssetTypes::Register<TAchRevive>("TAchRevive");
    AssetTypes::Register<TAchFlawlessVictory>("TAchFlawlessVictory");
    RegisterAchievementScreenTemplates();
}

}  // namespace content
