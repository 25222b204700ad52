#include <fmt/format.h>
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Templates.h"
#include "progression/BountyTestSupport.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"
#include "progression/xp/XPIncreaserManager.h"
#include "progression/xp/XPManager.h"
#include "tutorials/FeaturesManager.h"

namespace {

using XP::XPManager;
constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Min = std::numeric_limits<int64_t>::min();

// base + xp x level x base, exact however large; fame level 0 pays the base; a negative product (an
// edited record) pays the base instead of a wrapped fortune.
TEST(XPFormula, EarningsAreExact) {
    struct Case {
        uint64_t base;
        int64_t xp;
        int64_t fame;
        const char* earnings;
    };
    const std::vector<Case> cases = {
        {100, 1, 0, "100"},
        {100, 3, 12, "700"},
        {100, 3, 14, "700"},
        {100, 3, 15, "1000"},
        {0, 50, 50, "0"},
        {std::numeric_limits<uint64_t>::max(), 1, 5, "36893488147419103230"},
        {10, Max, 10, "184467440737095516150"},  // xp x level beyond 64 bits
        {10, Max, Max, "170141183460469231657900327421045899280"},
        {100, -3, 10, "100"},
        {100, 3, -10, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.base, c.xp, c.fame));
        const int64_t level = XPManager::CalculateFameLevel(c.fame);
        EXPECT_EQ(XPManager::CalculateEarnings(c.base, c.xp, level).get_str(), c.earnings);
        EXPECT_EQ(XPManager::CalculateEarnings(mpz_class(std::to_string(c.base)), c.xp, level).get_str(),
                  c.earnings);
    }
}

// Five points a level; the remainder fills the bar and wraps to 0 at each level.
TEST(XPFormula, FameLevels) {
    struct Case {
        int64_t fame;
        int64_t level;
        int64_t remainder;
    };
    const std::vector<Case> cases = {{0, 0, 0},  {4, 0, 4},  {5, 1, 0},    {14, 2, 4},
                                     {15, 3, 0}, {16, 3, 1}, {-7, -1, -2}, {Max, Max / 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fame);
        int64_t remainder = -99;
        EXPECT_EQ(XPManager::CalculateFameLevel(c.fame, remainder), c.level);
        EXPECT_EQ(remainder, c.remainder);
    }
}

class XPTest : public testprogression::BountyTest {
protected:
    void SetUp() override {
        BountyTest::SetUp();
        SetUpCatalogue(testprogression::MakeCatalogue({{1, 2}, {1, 1, 1}}));
        auto& catalogue = const_cast<BountiesDB&>(manager->Catalogue());
        catalogue._list[0].bounties[1]->xp = 3;
        catalogue._list[0].bounties[1]->famePoints = 2;
        xp = &XPManager::Instance();
        auto line = [this](const char* name) {
            return
                [this, name](int64_t a, int64_t b) { lines.push_back(fmt::format("{} {} {}", name, a, b)); };
        };
        xp->OnFameChange.Subscribe(line("fame"));
        xp->OnXPChange.Subscribe(line("xp"));
        xp->OnUnclaimedXPChange.Subscribe(line("unclaimed"));
    }
    void TearDown() override {
        XPManager::Reset();
        SkillsManager::Reset();
        BountyTest::TearDown();
    }
    XP::XPSaver::Record XPRecord() {
        XP::XPSaver::Record out;
        xp->Load([&](XP::XPSaver::Record r) { out = r; }, {});
        return out;
    }
    std::tuple<int64_t, int64_t, int64_t> Counters() {
        auto r = XPRecord();
        return {r->fame, r->xp, r->unclaimedXP};
    }
    void StartBooking() {
        // As the "Game" scene makes it; a second one removes itself, so nothing is booked twice.
        engine::Templates::Instantiate("XP Increaser");
        engine::Templates::Instantiate("XP Increaser");
        Frames(1);
        ASSERT_TRUE(XP::XPIncreaserManager::Instance());
    }
    void Win(int32_t index) {
        manager->SelectBounty(index, {});
        manager->CompleteBounty({});
    }
    XPManager* xp = nullptr;
};

// A first win books the bounty's fame points and then its XP; another win of it books only its XP.
TEST_F(XPTest, BountiesBookFameOnceAndXPEveryTime) {
    EXPECT_EQ(Counters(), std::make_tuple(0, 1, 0));
    StartBooking();
    Take();
    Win(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"current 0 1", "new 0 1", "fame 0 2", "completed 0 1",
                                                "unclaimed 0 3", "current 0 -1"}));
    Win(1);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"current 0 1", "completed 0 1", "unclaimed 3 6", "current 0 -1"}));
    EXPECT_EQ(Counters(), std::make_tuple(2, 1, 6));
}

// The first move above world 0 sets the unclaimed XP to 40, even over more; later moves leave it alone.
TEST_F(XPTest, TheFirstWorldAboveZeroGrantsFortyUnclaimedXP) {
    StartBooking();
    xp->SetUnclaimedXP(55, {}, {});
    manager->SetCurrentWorld(0, {}, {});
    EXPECT_EQ(std::get<2>(Counters()), 55);
    manager->SetCurrentWorld(1, {}, {});
    EXPECT_EQ(std::get<2>(Counters()), 40);
    bool unlocked = false;
    Utilities::Tutorial::FeaturesManager::Instance().Saver().IsFeatureUnlocked(
        "set_claim_xp", [&](bool u) { unlocked = u; }, {});
    EXPECT_TRUE(unlocked);
    xp->SetUnclaimedXP(7, {}, {});
    manager->SetCurrentWorld(0, {}, {});
    manager->SetCurrentWorld(1, {}, {});
    EXPECT_EQ(std::get<2>(Counters()), 7);
}

// The full claim resets the skills, goes back to world 0 and empties the money before moving unclaimed
// into claimed XP; fame stays.
TEST_F(XPTest, TheFullClaimResetsTheRun) {
    xp->SetXP(5, {}, {});
    xp->SetFame(12, {}, {});
    xp->SetUnclaimedXP(30, {}, {});
    manager->SetCurrentWorld(1, {}, {});
    UserInfo::MoneyManagement()->SetMoney(900, {}, {});
    SkillsManager::Instance().UnlockNextTier({}, {});
    Take();
    int64_t answer = -1;
    xp->ClaimXPFull([&](int64_t v) { answer = v; }, {});
    EXPECT_EQ(answer, 35);
    EXPECT_EQ(Take(), (std::vector<std::string>{"world 1 0", "current 0 -1", "xp 5 35", "unclaimed 30 0"}));
    EXPECT_EQ(Counters(), std::make_tuple(12, 35, 0));
    EXPECT_EQ(UserInfo::Money(), 0);
    EXPECT_EQ(Record()->currentWorldIndex, 0);
    int32_t tier = -1;
    SkillsManager::Instance().saver.GetCurrentTier([&](int32_t t) { tier = t; }, {});
    EXPECT_EQ(tier, 0);
}

// A step that fails stops the chain: nothing after it runs and the error is called once.
TEST_F(XPTest, AFailedClaimStepStopsTheChain) {
    xp->SetUnclaimedXP(30, {}, {});
    manager->SetCurrentWorld(1, {}, {});
    Take();
    FailWrites();
    int done = 0;
    int errors = 0;
    xp->ClaimXPFull([&](int64_t) { ++done; }, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Counters(), std::make_tuple(0, 1, 30));
    EXPECT_EQ(Record()->currentWorldIndex, 1);
}

// The 64-bit counters stop at their ends instead of wrapping, in additions and in the claim.
TEST_F(XPTest, CountersSaturate) {
    struct Case {
        int64_t start;
        int64_t add;
        int64_t result;
    };
    const std::vector<Case> cases = {{Max - 1, 5, Max}, {Min + 1, -5, Min}, {Max, Min, -1}, {40, 2, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        xp->SetXP(c.start, {}, {});
        xp->SetFame(c.start, {}, {});
        xp->SetUnclaimedXP(c.start, {}, {});
        int64_t xpAnswer = 0;
        xp->IncreaseXP(c.add, [&](int64_t v) { xpAnswer = v; }, {});
        xp->IncreaseFame(c.add, {}, {});
        xp->IncreaseUnclaimedXP(c.add, {}, {});
        EXPECT_EQ(xpAnswer, c.result);
        EXPECT_EQ(Counters(), std::make_tuple(c.result, c.result, c.result));
    }
    xp->SetXP(Max - 10, {}, {});
    xp->SetUnclaimedXP(40, {}, {});
    xp->ClaimXP({}, {});
    EXPECT_EQ(std::get<1>(Counters()), Max);
}

// Earnings from the stored record: the offer card's figure.
TEST_F(XPTest, EarningsUseTheStoredRecord) {
    xp->SetXP(3, {}, {});
    xp->SetFame(12, {}, {});
    mpz_class earnings;
    xp->CalculateEarnings(uint64_t{100}, [&](const mpz_class& e) { earnings = e; }, {});
    EXPECT_EQ(earnings, 700);
    int64_t level = -1, rest = -1;
    xp->GetFameLevel(
        [&](int64_t l, int64_t r) {
            level = l;
            rest = r;
        },
        {});
    EXPECT_EQ(std::make_pair(level, rest), std::make_pair(int64_t{2}, int64_t{2}));
}

}  // namespace
