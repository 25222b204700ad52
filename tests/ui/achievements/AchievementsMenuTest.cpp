/*
 * Opens the achievements section the way a player does, by clicking its tile in the real menu
 * scene, and checks that the list holds the whole shipped catalogue with fewer views than rows.
 * The fixture resets the startup state, loads game values and user data, passes the tutorials and
 * only then creates the menu. The test follows the click to the current menu, waits for the list
 * to be generated and compares its rows with the achievements database.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/GameValues.h"
#include "content/ui/MenuTemplates.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "meta/achievements/framework/AchievementsDB.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "support/MenuTutorials.h"
#include "support/StartupState.h"
#include "support/UiTest.h"
#include "ui/MenuNavigation.h"
#include "ui/achievements/AchievementManagerUI.h"
#include "ui/achievements/AchievementRecyclingList.h"
#include "ui/achievements/AchievementRewardNotification.h"
#include "ui/achievements/AchievementRowView.h"
#include "ui/menus/MainMenu.h"

namespace {

// The menu scene over the shipped achievements, for the signed-out player.
class AchievementsMenuTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(*root);
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        Frames(2);
        testsupport::PassMenuTutorials();
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
    }
    // Resets the startup state again before the base teardown, so that what this menu loaded does
    // not carry over into the next test.
    void TearDown() override {
        testsupport::ResetStartupState();
        UiTest::TearDown();
    }
};

// The main menu's tile opens the achievements section, which lists every shipped achievement through a
// few row views; the badge on the tile is the menu's notification.
TEST_F(AchievementsMenuTest, TheTileOpensTheListOfEveryAchievement) {
    MainMenu* menu = MainMenu::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->achievementsMenu);
    ASSERT_TRUE(menu->notification);
    EXPECT_NE(menu->notification->GetComponent<AchievementRewardNotification>(), nullptr);

    engine::SceneObject* tile = menu->Owner().FindChild("Achievements Tile");
    ASSERT_NE(tile, nullptr);
    Click(*tile);
    Frames(20);
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), menu->achievementsMenu.Get());
    auto* screen = menu->achievementsMenu->Owner().GetComponentInChildren<AchievementManagerUI>();
    ASSERT_NE(screen, nullptr);
    // Joining the worker blocks until its thread ends, and the frame after it lets the generator
    // move on. The limit of 300 rounds keeps a generator that stays pending from hanging the test.
    for (int i = 0; i < 300 && screen->GetGenerator()->HasGenerationPending(); ++i) {
        screen->GetGenerator()->JoinWorker();
        Frames(1);
    }
    const size_t shipped = TuskvaleAchivementsManager::Instance().DB().list.size();
    EXPECT_EQ(screen->list->Rows().size(), shipped);
    EXPECT_GT(shipped, screen->list->Views().size()) << "the rows in sight only have views";
    EXPECT_FALSE(screen->list->Views().empty());
}

}  // namespace
