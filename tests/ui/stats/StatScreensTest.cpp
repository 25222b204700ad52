/*
 * Buys health levels through the UI and checks the card, the balance and the player's stats after
 * each attempt. One fixture places the card alone over stats made in code; the other opens the
 * game's menu scene and reaches the card by way of the character section. Both act as the
 * signed-out player and spend through UserInfo, so money and stats are shared state that set-up
 * prepares before the card exists. Input and redraws take effect over frames, which is why the
 * steps are separated by waits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/login/LoginManager.h"
#include "app/scenes/GameValues.h"
#include "content/progression/ProgressionContent.h"
#include "content/ui/MenuTemplates.h"
#include "meta/survival/SurvivalManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "progression/TestStats.h"
#include "progression/money/UserMoneyManagement.h"
#include "support/MenuTutorials.h"
#include "support/StartupState.h"
#include "support/UiTest.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/TutorialBase.h"
#include "ui/MenuNavigation.h"
#include "ui/WindowMenu.h"
#include "ui/stats/HealthStatUI.h"

namespace {

// The health stat's card over stats made in code (five levels of 100 each), for the signed-out player.
class StatScreensTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The order matters: the startup state is reset before the user data loads, and stats and
        // balance are in place before the card is made, so its first drawing already finds 1000 to
        // spend.
        testsupport::ResetStartupState();
        UserInfo::LoadData();
        stats = testprogression::InstallTestStats();
        SetMoney(1000);
        engine::Engine::BeginBuild();
        card = engine::Templates::Instantiate(content::kHealthStatCard, root);
        engine::Engine::EndBuild();
        screen = card->GetComponent<UI::HealthStatUI>();
        parts = card->GetComponent<UI::StatUIVariables>();
        Frames(30);
    }
    void TearDown() override {
        // The hook is static, so one left set by a test that ended early would still be there for
        // the tests after it.
        engine::Files::SetWriteFaultForTests(nullptr);
        Stats::PlayerStats::SetInstance(nullptr);
        testsupport::ResetStartupState();
        UiTest::TearDown();
    }
    static void SetMoney(int amount) { UserInfo::MoneyManagement()->SetMoney(amount, {}, {}); }
    static std::string Money() { return UserInfo::Money().get_str(); }
    // "level price look" as the card shows them now.
    std::string Shown() const {
        // Two looks at once are joined with a plus, such as "buy+locked", and no look at all gives
        // "none", so a single string comparison also proves that the other looks are hidden.
        std::string look = "none";
        if (parts->unlockedAnim->Showing()) look = "buy";
        if (parts->lockedAnim->Showing()) look = look == "none" ? "locked" : look + "+locked";
        if (parts->maxLevelAnim->Showing()) look = look == "none" ? "max" : look + "+max";
        return *parts->levelText->Text() + " " + *parts->costText->Text() + " " + look;
    }
    // Holds the buy bar for longer than its hold time and lets go.
    void Hold() {
        const glm::vec2 at = Centre(parts->purchaseButton->Owner());
        Press(at);
        // Sixty frames outlast the hold time; the sixty after the release let the purchase and the
        // redraw finish.
        Frames(60);
        Release(at);
        Frames(60);
    }

    std::shared_ptr<Stats::PlayerStats> stats;
    engine::SceneObject* card = nullptr;
    UI::HealthStatUI* screen = nullptr;
    UI::StatUIVariables* parts = nullptr;
};

TEST_F(StatScreensTest, TheCardShowsTheNextLevelInTheStateTheBalanceAllows) {
    EXPECT_EQ(Shown(), "0 $100 buy");
    SetMoney(50);
    Frames(30);
    EXPECT_EQ(Shown(), "0 $100 locked") << "a change of the balance redraws the card";
    // With the money back, the lack of a "buy" look must come from the level and not from the
    // balance. Five levels have the indices 0 to 4, so after 5 the card stays on 4 and its price.
    SetMoney(1000);
    stats->health->SetLevelWithoutPurchasing(5, {}, {});
    Frames(30);
    EXPECT_EQ(Shown(), "4 $100 max") << "past the last level the card shows the last one";
}

TEST_F(StatScreensTest, HoldingTheBarBuysTheNextLevel) {
    Hold();
    EXPECT_EQ(Money(), "900");
    EXPECT_EQ(Shown(), "1 $100 buy");
    // The card names the next level, 1, while the stats hold the one just bought, index 0. Before
    // the first purchase CurrentLevel() is null.
    EXPECT_EQ(stats->health->CurrentLevel()->Index, 0);
    // A press too short to finish the hold buys nothing.
    const glm::vec2 at = Centre(parts->purchaseButton->Owner());
    Press(at);
    Frames(10);
    Release(at);
    Frames(30);
    EXPECT_EQ(Money(), "900");
}

TEST_F(StatScreensTest, AFailedPurchaseTellsThePlayerAndChargesNothing) {
    // The hook answers true whatever path it is asked about, so the purchase cannot be saved while
    // the bar is held.
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    Hold();
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(Money(), "1000");
    EXPECT_EQ(Shown(), "0 $100 buy");
    EXPECT_TRUE(Logged("Shop: ")) << "the shops' notice tells what went wrong";
}

TEST_F(StatScreensTest, ALevelTheBalanceCannotPayShakesTheCardAndBuysNothing) {
    SetMoney(50);
    // The wait lets the locked look appear, whose own button is the one clicked. Two frames after
    // the click fall inside the shake, thirty more are past its end.
    Frames(30);
    Click(parts->purchaseButtonLocked->Owner());
    Frames(2);
    EXPECT_TRUE(parts->shaker->IsShaking());
    Frames(30);
    EXPECT_FALSE(parts->shaker->IsShaking()) << "the shake lasts a fifth of a second";
    EXPECT_EQ(Money(), "50");
    EXPECT_EQ(stats->health->CurrentLevel(), nullptr);
}

// The game's menu scene with the game's stats and survival worlds, for the signed-out player.
class StatsInTheMenuTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The menu template is instantiated without a parent, so the root made by the base fixture
        // is not needed here.
        engine::Engine::Destroy(*root);
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        UserInfo::MoneyManagement()->SetMoney(1000, {}, {});
        Frames(2);
        // The open_character and buy_stat steps still run after this call; the last test depends
        // on seeing their hints.
        testsupport::PassMenuTutorials();
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
    }
    void TearDown() override {
        Quillmoss::Backend::Login::LoginManager::Current().CurrentUser = nullptr;
        testsupport::ResetStartupState();
        UiTest::TearDown();
    }
    template <class T>
    static T* Named(const std::string& name) {
        // Returns the first match in the engine's order, so the name has to be unique among the
        // objects that carry a T. Null means there is none.
        for (T* found : engine::Engine::FindObjectsOfType<T>(true)) {
            if (found->Owner().Name() == name) return found;
        }
        return nullptr;
    }
    static bool HintShown(const std::string& step) {
        auto* tutorial = Named<Utilities::Tutorial::TutorialBase>(step);
        auto* hint = tutorial ? tutorial->Owner().GetComponent<UIAnimator>() : nullptr;
        // A step whose object or animator cannot be found counts as not shown.
        return hint && hint->Showing();
    }
    static bool Completed(const std::string& step) {
        return Utilities::Tutorial::FeaturesManager::Instance().Saver().Tutorials().count(step) > 0;
    }
    void HoldHealth() {
        auto* health = engine::Engine::FindObjectOfType<UI::HealthStatUI>(true);
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void. A missing card ends the helper, while the calling test goes on to its own checks.
        ASSERT_TRUE(health);
        const glm::vec2 at = Centre(health->m_variables->purchaseButton->Owner());
        Press(at);
        Frames(60);
        Release(at);
        Frames(60);
    }
};

TEST_F(StatsInTheMenuTest, TheCharacterSectionOpensTheStatsWindowWhereALevelIsBought) {
    MenuNavigation::Instance()->ShowMenu("character");
    Frames(20);
    Click(Named<engine::Button>("Stats")->Owner());
    Frames(20);
    WindowMenu* window = Named<WindowMenu>("Window stats");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Owner().ActiveInHierarchy());
    HoldHealth();
    // The first health level of the game's stats costs 250: 1000 - 250 = 750.
    EXPECT_EQ(UserInfo::Money().get_str(), "750");
    EXPECT_EQ(Stats::PlayerStats::Instance()->health->CurrentLevel()->Id(), "health.0");
}

TEST_F(StatsInTheMenuTest, TheSecondSurvivalLevelLeadsThePlayerToBuyAStat) {
    SurvivalManager& survival = SurvivalManager::Instance();
    const SurvivalManager::SurvivalLevelId second = survival.GetLevelByNumber(1, 2);
    // The section is dereferenced for SetLevel, so a level that is not found has to end the test
    // here.
    ASSERT_TRUE(second.section);
    survival.SetLevel(*second.section, second.level, {}, {});
    Frames(20);
    EXPECT_TRUE(HintShown("open_character"));
    // Opening the character section is what completes the first step; the hint then passes on to
    // buying a stat.
    MenuNavigation::Instance()->ShowMenu("character");
    Frames(20);
    EXPECT_TRUE(Completed("open_character"));
    EXPECT_TRUE(HintShown("buy_stat"));
    Click(Named<engine::Button>("Stats")->Owner());
    Frames(20);
    HoldHealth();
    EXPECT_TRUE(Completed("buy_stat"));
    EXPECT_FALSE(HintShown("buy_stat"));
}

}  // namespace
