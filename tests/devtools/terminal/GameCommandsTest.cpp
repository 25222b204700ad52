/*
 * Types lines into the game's console and checks both their effect on the player's progress and
 * whether the console recorded them. A line is recorded once its command has finished, so the
 * length of the history tells a finished command from one that was refused or is still running.
 * The fixture builds the console over a small bounty catalogue, and the helpers read XP and
 * balances through the managers' callbacks. Those managers are shared static state, so TearDown
 * has to reset them. Most tests run their lines as a sequence in which a step starts from what the
 * earlier ones left.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "devtools/terminal/CommandBase.h"
#include "devtools/terminal/TuskvaleTerminal.h"
#include "meta/SurvivalTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "progression/BountyTestSupport.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/TestStats.h"
#include "progression/skills/SkillsManager.h"
#include "progression/xp/XPManager.h"

namespace {

using Utilities::Terminal::TuskvaleTerminal;
using XP::XPManager;

// The game's console (no screen) over a small bounty catalogue of a loaded player.
class GameCommandsTest : public testprogression::BountyTest {
protected:
    void SetUp() override {
        BountyTest::SetUp();
        SetUpCatalogue(testprogression::MakeCatalogue({{1, 2, 3}, {1, 1, 1}}));
        // The catalogue is handed out as const, so the cast is needed to set the rewards. A flat
        // 100 for each bounty lets the simulation test read the number of paid bounties from the
        // balance: 2 completed make 200.
        auto& catalogue = const_cast<BountiesDB&>(manager->Catalogue());
        for (auto& world : catalogue._list) {
            for (auto& bounty : world.bounties)
                bounty->bountyCoinsReward = 100;
        }
        // The console removes itself in a release build; these tests are about its commands.
        wasDevelopmentBuild = engine::Application::IsDevelopmentBuild();
        // Has to be set before the console is created, or the console would remove itself.
        // TearDown puts the saved value back.
        engine::Application::SetDevelopmentBuild(true);
        engine::Engine::BeginBuild();
        console = engine::SceneObject::Create("Console")->AddComponent<TuskvaleTerminal>();
        engine::Engine::EndBuild();
        Frames(1);
    }
    // Clears the static managers before the base class takes down the player. The level database
    // goes too, because one test installs its own.
    void TearDown() override {
        SurvivalManager::Reset();
        SurvivalManager::SetDB(nullptr);
        XPManager::Reset();
        SkillsManager::Reset();
        BountyTest::TearDown();
        engine::Application::SetDevelopmentBuild(wasDevelopmentBuild);
    }

    // Runs a line; true when it finished (was recorded).
    bool Run(const std::string& line) {
        // Compares the history's length around the submit, so only a command that finishes within
        // the call gives true. One that needs frames gives false here, which is why the simulation
        // tests submit their lines themselves.
        const size_t before = console->history.Entries().size();
        console->HandleSubmit(line);
        return console->history.Entries().size() > before;
    }
    // Takes the getter as a member pointer so that one helper serves XP, fame and unclaimed XP.
    // The callback has to run before the getter returns; -99 in a failure means that it did not.
    static int64_t XPValue(void (XPManager::*get)(XPManager::ValueCallback, XPManager::Error)) {
        int64_t out = -99;
        (XPManager::Instance().*get)([&out](int64_t v) { out = v; }, {});
        return out;
    }
    // Balances are GMP integers, so they are compared as decimal text, which holds at any size.
    // "none" means that no amount was delivered.
    static std::string Balance(Utilities::Shopping::UserMoneyManagement* balance) {
        std::string out = "none";
        balance->GetCurrentAmount([&out](const mpz_class& a) { out = a.get_str(); }, {});
        return out;
    }

    TuskvaleTerminal* console = nullptr;
    bool wasDevelopmentBuild = true;
};

TEST_F(GameCommandsTest, KeywordsNeverBeginOneAnotherAndExamplesCompleteThem) {
    std::vector<std::string> keywords;
    for (const auto& command : console->Commands) {
        keywords.push_back(command->Command());
        EXPECT_TRUE(command->ExampleCommand().starts_with(command->Command())) << command->Command();
        EXPECT_TRUE(command->CommandExplanation().starts_with(command->Command() + " "))
            << command->Command();
    }
    EXPECT_EQ(keywords.front(), "echo");
    EXPECT_EQ(keywords[1], "clear");
    for (const std::string& a : keywords) {
        for (const std::string& b : keywords) {
            // Compares addresses, not text: a keyword is not checked against itself, but the same
            // keyword registered twice still fails. The order counts as well: "set stat" beside
            // "set stat health" would fail, as the first begins the second.
            if (&a != &b) {
                EXPECT_FALSE(b.starts_with(a)) << a << " begins " << b;
            }
        }
    }
}

TEST_F(GameCommandsTest, ValueCommandsSetXPFameAndBalances) {
    // The steps add up. XP is set to 5000 and claiming adds the 3 unclaimed, giving 5003 and
    // leaving 0 unclaimed; money is 250 - 50 = 200; gems are 3000 - 1000 = 2000. The oversized XP
    // line must leave the 5003 alone.
    struct Step {
        const char* line;
        bool recorded;
    } steps[] = {
        {"set xp 5k", true},
        {"set fame 12", true},
        {"set unclaimed_xp 3", true},
        {"claim xp", true},
        {"set xp 99999999999999999999", false},  // beyond 64 bits: nothing changes
        {"add money 250", true},
        {"remove money 50", true},
        {"add gems 3k", true},
        {"remove gems 1k", true},
    };
    for (const Step& s : steps)
        EXPECT_EQ(Run(s.line), s.recorded) << s.line;
    EXPECT_EQ(XPValue(&XPManager::GetXP), 5003);
    EXPECT_EQ(XPValue(&XPManager::GetFame), 12);
    EXPECT_EQ(XPValue(&XPManager::GetUnclaimedXP), 0);
    EXPECT_EQ(Balance(UserInfo::MoneyManagement()), "200");
    EXPECT_EQ(Balance(UserInfo::GemsManagement()), "2000");
    EXPECT_TRUE(Run("set gems junk"));  // unreadable amounts are 0
    EXPECT_EQ(Balance(UserInfo::GemsManagement()), "0");
    EXPECT_TRUE(Run("set money 7"));
    EXPECT_EQ(Balance(UserInfo::MoneyManagement()), "7");
}

TEST_F(GameCommandsTest, WorldAndBountyNeedNumbers) {
    // The two commands treat a non-number differently: the world command is refused and not
    // recorded, while the bounty command is recorded but leaves the index at -1, meaning none
    // chosen. Both count from 0, unlike the level command.
    EXPECT_FALSE(Run("set world first"));
    EXPECT_EQ(Record()->currentWorldIndex, 0);
    EXPECT_TRUE(Run("set world 1"));
    EXPECT_EQ(Record()->currentWorldIndex, 1);
    EXPECT_TRUE(Run("set bounty x"));  // recorded, nothing chosen
    EXPECT_EQ(Record()->currentBountyIndex, -1);
    EXPECT_TRUE(Run("set bounty 2"));
    EXPECT_EQ(Record()->currentBountyIndex, 2);
    // Choosing a bounty also fills up its tries.
    EXPECT_EQ(Record()->remainingBountyTries, BountyManager::MaxTries);
    EXPECT_TRUE(Run("cancel level"));  // no match: only recorded
}

// World and level numbers from 1 (sections of 3 and 4 levels, then one of 5): exactly two numbers set
// the level; another count is recorded and changes nothing; a non-number or a level past the world's
// end stays in the console.
TEST_F(GameCommandsTest, SetLevelTakesAWorldAndALevelNumber) {
    // Level numbers run on through a world's sections. Level 5 of world 1 is index 4 from zero;
    // the first section takes 3, leaving index 1 in the second, so the result is (0, 1, 1). World
    // 1 has 3 + 4 = 7 levels, which makes level 8 the first one out of range.
    SurvivalManager::SetDB(testsurvival::MakeCatalogue({{3, 4}, {5}}));
    struct Case {
        const char* line;
        bool recorded;
        testsurvival::Coordinates current;
    };
    // The current level carries over from case to case, so the lines that change nothing all
    // expect the (1, 0, 0) set by the second case.
    for (const Case& c : {Case{"set level 1 5", true, {0, 1, 1}}, Case{"set level 2 1", true, {1, 0, 0}},
                          Case{"set level 1", true, {1, 0, 0}}, Case{"set level 1 2 3", true, {1, 0, 0}},
                          Case{"set level one 2", false, {1, 0, 0}}, Case{"set level 1 8", false, {1, 0, 0}},
                          Case{"set level 3 1", false, {1, 0, 0}}, Case{"set level 1 3", true, {0, 0, 2}}}) {
        EXPECT_EQ(Run(c.line), c.recorded) << c.line;
        EXPECT_EQ(testsurvival::LevelOf(&SurvivalManager::GetCurrentLevel), c.current) << c.line;
    }
    EXPECT_EQ(testsurvival::LevelOf(&SurvivalManager::GetUnlockedLevel), testsurvival::Coordinates(1, 0, 0))
        << "going back keeps the furthest level";
}

TEST_F(GameCommandsTest, RestartAllLeavesXPAtOneAndGemsAlone) {
    // Everything is first moved off its starting value, so that a restart that skipped one of them
    // would show.
    Run("set xp 40");
    Run("set fame 9");
    Run("add money 500");
    Run("add gems 5");
    Run("set world 1");
    EXPECT_TRUE(Run("restart all"));
    EXPECT_EQ(XPValue(&XPManager::GetXP), 1);
    EXPECT_EQ(XPValue(&XPManager::GetFame), 0);
    EXPECT_EQ(Balance(UserInfo::MoneyManagement()), "0");
    EXPECT_EQ(Balance(UserInfo::GemsManagement()), "5");
    EXPECT_EQ(Record()->currentWorldIndex, 0);
}

// The first number is how many bounties to complete and the second the highest difficulty to
// accept. The completed column counts the bounties of that line alone, while the money column is
// the running balance, which is why it stays at 200 after the second case.
TEST_F(GameCommandsTest, SimulationCompletesOneBountyPerFrameAndPaysMoney) {
    struct Case {
        const char* line;
        int frames;
        bool finished;
        size_t completed;
        const char* money;
    } cases[] = {
        {"simulate bounties 0 3", 1, true, 0, "0"},    {"simulate bounties 2 5", 3, true, 2, "200"},
        {"simulate bounties 1", 0, true, 0, "200"},     // no maximum: finishes at once
        {"simulate bounties -1 5", 0, true, 0, "200"},  // a negative count would never end
        {"simulate bounties 1 0", 3, false, 0, "200"},  // every offer is harder: unfinished
    };
    size_t completedBefore = 0;
    for (const Case& c : cases) {
        // Taken before the submit, so that a line that finishes at once, with no frames, is seen
        // as finished too.
        const size_t before = console->history.Entries().size();
        console->HandleSubmit(c.line);
        // Runs one frame more than the case needs. The unfinished case comes last in the table
        // because its command is still waiting when the loop ends.
        Frames(c.frames + 1);
        EXPECT_EQ(console->history.Entries().size() > before, c.finished) << c.line;
        const size_t completed = Record()->completedBounties.size();
        EXPECT_EQ(completed - completedBefore, c.completed) << c.line;
        completedBefore = completed;
        EXPECT_EQ(Balance(UserInfo::MoneyManagement()), c.money) << c.line;
    }
    EXPECT_EQ(Record()->availableBounties.size(), 3u);  // the last offers stay
}

TEST_F(GameCommandsTest, SimulationPrefersTheHardestBountyNotBeatenYet) {
    // Offers of world 1 are all of difficulty 1: after the first two are beaten the third is chosen.
    Run("set world 1");
    console->HandleSubmit("simulate bounties 3 1");
    Frames(5);
    std::vector<int32_t> beaten;
    for (const BountyId& id : Record()->completedBounties)
        beaten.push_back(id.index);
    // Sorted because equally hard offers may be beaten in any order; what matters is that three
    // different bounties were completed and none was repeated.
    std::sort(beaten.begin(), beaten.end());
    EXPECT_EQ(beaten, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(GameCommandsTest, StatCommandsResetAndGiveLevelsWithoutTouchingTheBalance) {
    auto stats = testprogression::InstallTestStats();
    Run("set money 40");
    // Gives the index of the highest level owned: -1 when there is none, and -2 when the callback
    // never ran.
    auto owned = [](const auto& stat) {
        int32_t index = -2;
        stat->GetCurrentLevel([&index](auto level) { index = level ? level->Index : -1; }, {});
        return index;
    };
    // The command takes a number of levels while the columns hold indices from 0: 2 levels of
    // health give index 1, and 9 of damage stop at index 2, the last of three. Each row starts
    // from the state the previous row left.
    struct Step {
        const char* line;
        bool recorded;
        int32_t health, damage;
    } steps[] = {
        {"set stat health 2", true, 1, -1},
        {"set stat damage 9", true, 1, 2},  // more than there are: every level
        {"set stat health x", true, 1, 2},  // not a number: finishes, changes nothing
        {"reset stat health", true, -1, 2},
        {"reset stat damage", true, -1, -1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Run(s.line), s.recorded) << s.line;
        EXPECT_EQ(owned(stats->health), s.health) << s.line;
        EXPECT_EQ(owned(stats->damage), s.damage) << s.line;
        EXPECT_EQ(Balance(UserInfo::MoneyManagement()), "40") << s.line;
    }
    // Stays empty if no command has that keyword, so a missing command fails the check below as
    // well.
    std::string example;
    for (const auto& command : console->Commands) {
        if (command->Command() == "reset stat health") example = command->ExampleCommand();
    }
    EXPECT_EQ(example, "reset stat health") << "the example is the keyword alone";
    // The instance is static and would outlast this test, so it is cleared while the local stats
    // are still alive.
    Stats::PlayerStats::SetInstance(nullptr);
}

}  // namespace
