// The duel simulator can pit the player's build against an enemy: the save's owned skills change the
// player's values and the current weapon comes upgraded to its owned level.
#include <gtest/gtest.h>

#include "GameMain.h"
#include "combat/PlayerInfo.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "devtools/Duel.h"
#include "devtools/DuelPlayerBuild.h"
#include "persistence/SaversTest.h"
#include "progression/purchasable/PurchasableLevelsSaver.h"
#include "progression/skills/SkillsManager.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

namespace {

class DuelPlayerBuildTest : public testsavers::SaversTest {
protected:
    void SetUp() override {
        SaversTest::SetUp();
        game::RegisterContent();
    }
    void TearDown() override {
        WeaponsManager::Reset();
        SkillsManager::Reset();
        SaversTest::TearDown();
    }
};

TEST_F(DuelPlayerBuildTest, TheLeftSidePlaysTheSavedSkillsAndUpgradedWeapon) {
    // A player who bought two levels of health and the rifle's second level, and holds the rifle.
    UserInfo::LoadData();
    SkillsManager& skills = SkillsManager::Instance();
    const auto health = skills.Tree().GetContainer(0, SkillContainerAssetBase::HashId("skills.tier0.health"));
    ASSERT_TRUE(health);
    for (int i = 0; i < 2; ++i)
        skills.UnlockNextLevel(health, {}, {});
    for (int i = 0; i < 2; ++i)
        WeaponsManager::Instance().PurchaseManager.Saver()->UnlockNextLevel("rifle", {}, {});
    WeaponsManager::SetCurrentWithPurchaseConfirmation("rifle.1", {}, {});
    // The tool starts afresh and reads it all from the save.
    WeaponsManager::Reset();
    SkillsManager::Reset();
    ResetSavers();

    const devtools::DuelPlayerBuild build = devtools::DuelPlayerBuild::FromLocalSave();
    ASSERT_TRUE(build.info && build.weapon);
    EXPECT_EQ(build.info->health, 800u + 50u + 75u);
    EXPECT_EQ(build.weapon->id, "rifle.1");
    const auto plain = WeaponsManager::DB()->Get("rifle.1", false);
    EXPECT_NE(build.weapon, plain) << "an upgraded copy";

    devtools::DuelConfig config;
    config.seed = 3;
    config.weapons = {"", "pistol"};
    config.playerBuild = build;
    const devtools::DuelResult result = devtools::Duel::Run(config);
    EXPECT_EQ(result.sides[0].weapon, "rifle.1");
    EXPECT_EQ(result.sides[1].weapon, "pistol");
    EXPECT_NE(result.winner, devtools::DuelSide::None);
    if (result.winner == devtools::DuelSide::Left) {
        EXPECT_LE(result.sides[0].health, build.info->health);
        EXPECT_GT(result.sides[0].health, 0u);
    }
}

}  // namespace
