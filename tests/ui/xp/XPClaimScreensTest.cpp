/*
 * Runs the real menu scene for a player with XP waiting to be claimed and follows the claim from
 * the panel's button through the confirmation to the saved record. The fixture fills in the
 * player's values first, then creates the scene and subscribes to the XP events. The tests compare
 * three views of the same state: the panel's text, the record loaded back from storage and the
 * list of events. One test lets the claim succeed, another makes its writes fail and expects
 * everything to stay as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/scenes/GameValues.h"
#include "content/progression/ProgressionContent.h"
#include "content/ui/MenuTemplates.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/xp/XPManager.h"
#include "support/MenuTutorials.h"
#include "support/StartupState.h"
#include "support/UiTest.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuNavigation.h"
#include "ui/bars/BarUI.h"
#include "ui/menus/MainMenu.h"
#include "ui/shops/ShopNotice.h"
#include "ui/xp/IncreaseXPUI.h"
#include "ui/xp/XPInfoUI.h"

namespace {

using XP::XPManager;

// The menu scene for the signed-out player, with the XP record set before the panel's first tick.
class XPClaimScreensTest : public testsupport::UiTest {
protected:
    // The order matters: the empty test root goes first, the values are set before the menu is
    // created, and the subscriptions come last so that the set-up's own changes are not in the
    // list. The money is there to show later that a claim resets it.
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(*root);
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        XPManager& xp = XPManager::Instance();
        xp.SetFame(14, {}, {});
        xp.SetXP(5, {}, {});
        xp.SetUnclaimedXP(30, {}, {});
        UserInfo::MoneyManagement()->SetMoney(500, {}, {});
        Frames(2);
        testsupport::PassMenuTutorials();
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
        panel = MainMenu::Instance()->Owner().GetComponentInChildren<XPInfoUI>();
        screen = engine::Engine::FindObjectsOfType<IncreaseXPUI>().front();
        xp.OnXPChange.Subscribe(screen->Owner(), [this](int64_t from, int64_t to) {
            changes.push_back(fmt::format("xp {} {}", from, to));
        });
        xp.OnUnclaimedXPChange.Subscribe(screen->Owner(), [this](int64_t from, int64_t to) {
            changes.push_back(fmt::format("unclaimed {} {}", from, to));
        });
    }
    void TearDown() override {
        // Lifted here as well, so a test that ends early cannot leave file writes failing for the
        // next one.
        engine::Files::SetWriteFaultForTests(nullptr);
        XPManager::Reset();
        testsupport::ResetStartupState();
        UiTest::TearDown();
    }
    // "xp fame unclaimed" as the panel shows them, with the bar and whether the button takes a press.
    std::string Panel() const {
        return fmt::format("{} {} {} bar {}/{} {}", panel->currentXP->text, panel->currentFame->text,
                           panel->newXP->text, panel->famePointsBar->value, panel->famePointsBar->max,
                           panel->claimXPBtn->Interactable() ? "claimable" : "nothing to claim");
    }
    static std::tuple<int64_t, int64_t, int64_t> Record() {
        // The -1 values stay if the load does not call back. The result is returned right away, so
        // the callback has to run before Load returns.
        std::tuple<int64_t, int64_t, int64_t> out{-1, -1, -1};
        XPManager::Instance().Load(
            [&](XP::XPSaver::Record r) {
                out = {r->xp, r->unclaimedXP, r->fame};
            },
            {});
        return out;
    }
    void OpenConfirmation() {
        Click(panel->claimXPBtn->Owner());
        Frames(30);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(MenuNavigation::Instance()->currentMenu.Get(), screen->confirmation.Get());
    }
    static void Seconds(float seconds) {
        // One frame per 1/60 second, so delays are counted in simulated time.
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frames(1);
    }

    XPInfoUI* panel = nullptr;
    IncreaseXPUI* screen = nullptr;
    std::vector<std::string> changes;
};

TEST_F(XPClaimScreensTest, ThePanelShowsTheRecordAndFollowsItsChanges) {
    // A level takes 5 fame: 14 gives level 2 with 4 of 5 on the bar, and 15 below gives level 3
    // with an empty bar.
    EXPECT_EQ(Panel(), "5 2 + 30 bar 4/5 claimable");
    XPManager& xp = XPManager::Instance();
    xp.SetFame(15, {}, {});
    xp.SetUnclaimedXP(0, {}, {});
    xp.SetXP(9, {}, {});
    EXPECT_EQ(Panel(), "9 3 + 0 bar 0/5 nothing to claim");
}

// The confirmation shows "+30" where the panel shows "+ 30"; the accept waits a second, then resets the
// player's progress, moves the unclaimed XP into XP and goes back to the main menu. A second accept while
// the claim runs claims nothing more.
TEST_F(XPClaimScreensTest, AcceptingTheConfirmationClaimsOnceAndReturnsToTheMainMenu) {
    OpenConfirmation();
    EXPECT_EQ(screen->newXPText->text, "+30");
    screen->confirmation->Accept();
    screen->confirmation->Accept();
    EXPECT_TRUE(screen->Increasing());
    EXPECT_TRUE(MenuNavigation::Instance()->PauseNavigation);
    // Short of the one second wait, so the record must be untouched although both accepts have
    // been made.
    Seconds(0.8f);
    EXPECT_EQ(Record(), std::make_tuple(5, 30, 14)) << "the claim waits for the level-up";
    Seconds(1.0f);
    // 5 + 30 = 35, with the fame kept. A second claim would show here or as extra events in the
    // list below.
    EXPECT_EQ(Record(), std::make_tuple(35, 0, 14));
    EXPECT_EQ(changes, (std::vector<std::string>{"xp 5 35", "unclaimed 30 0"}));
    // The 500 from the set-up is gone, which shows that the progress was reset.
    EXPECT_EQ(UserInfo::Money().get_str(), "0");
    EXPECT_FALSE(screen->Increasing());
    EXPECT_FALSE(MenuNavigation::Instance()->PauseNavigation);
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), MainMenu::Instance());
    EXPECT_EQ(Panel(), "35 2 + 0 bar 4/5 nothing to claim");
}

TEST_F(XPClaimScreensTest, AClaimThatCannotBeSavedKeepsTheXPAndSaysSo) {
    OpenConfirmation();
    // Each write fails whatever its path, and the fault stays on through the wait and the attempt
    // to save.
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    screen->confirmation->Accept();
    Seconds(2.0f);
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(Record(), std::make_tuple(5, 30, 14));
    // Listeners hear nothing of the failed claim, so the panel has no change to take back.
    EXPECT_TRUE(changes.empty());
    ASSERT_NE(ShopNotice::Instance(), nullptr);
    EXPECT_EQ(ShopNotice::Instance()->TextId(), IncreaseXPUI::kErrorTextId);
    EXPECT_FALSE(screen->Increasing());
    EXPECT_FALSE(MenuNavigation::Instance()->PauseNavigation) << "the player can cancel or try again";
    EXPECT_EQ(Panel(), "5 2 + 30 bar 4/5 claimable");
}

}  // namespace
