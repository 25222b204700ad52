/*
 * Runs single duels through the simulator and checks what their results promise: a winner with
 * health left, a loser with none, counters that fit together, and the same outcome when the same
 * configuration is run again. Two further tests cover the ways a duel ends without a winner, by
 * reaching its time limit or by failing in its set-up. Each test fills a DuelConfig, hands it to
 * Duel::Run and reads only the returned result or the exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "GameMain.h"
#include "devtools/Duel.h"
#include "support/EngineTest.h"

namespace {

using devtools::DuelSide;

struct MatchCase {
    std::string name;
    uint64_t seed;
    std::string left, right;  // weapons; empty: the standard enemy's own
};

class DuelFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterContent();
    }
};

// The parameter is added in a class of its own, so that the TEST_F cases further down can use
// DuelFixture without having one.
class DuelTest : public DuelFixture, public testing::WithParamInterface<MatchCase> {};

TEST_P(DuelTest, ASeededMatchEndsWithAWinnerInsideTheTimeLimitAndReplaysExactly) {
    const MatchCase& c = GetParam();
    devtools::DuelConfig config;
    config.seed = c.seed;
    config.weapons = {c.left, c.right};
    config.timeLimit = 60.0f;

    const devtools::DuelResult result = devtools::Duel::Run(config);
    ASSERT_NE(result.winner, DuelSide::None) << "no winner after " << result.matchTime << " s";
    EXPECT_GT(result.matchTime, 0.0f);
    EXPECT_LT(result.matchTime, config.timeLimit);
    // The enum value serves as the index, which needs Left to be 0 and Right to be 1. None stands
    // for no side, so the ASSERT above has to come first. If Left wins, the winner is sides[0] and
    // the loser sides[1].
    const auto& winner = result.sides[static_cast<size_t>(result.winner)];
    const auto& loser = result.sides[static_cast<size_t>(result.winner == DuelSide::Left ? 1 : 0)];
    EXPECT_GT(winner.health, 0u);
    EXPECT_EQ(loser.health, 0u);
    EXPECT_GT(winner.hits, 0u);
    for (const auto& side : result.sides) {
        EXPECT_LE(side.hits, side.shots);
        EXPECT_LE(side.headshots, side.hits);
    }

    // The untouched config goes in again, so seed, weapons and limit are the same, and even the
    // float matchTime has to match exactly.
    const devtools::DuelResult again = devtools::Duel::Run(config);
    EXPECT_EQ(again.winner, result.winner);
    EXPECT_EQ(again.matchTime, result.matchTime);
    for (size_t side = 0; side < 2; ++side) {
        EXPECT_EQ(again.sides[side].shots, result.sides[side].shots);
        EXPECT_EQ(again.sides[side].hits, result.sides[side].hits);
        EXPECT_EQ(again.sides[side].headshots, result.sides[side].headshots);
        EXPECT_EQ(again.sides[side].health, result.sides[side].health);
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, DuelTest,
                         testing::Values(MatchCase{"StandardWeapons", 1, "", ""},
                                         MatchCase{"Pistols", 7, "Pistol", "Pistol"},
                                         MatchCase{"ShotgunAgainstRifle", 3, "Shotgun", "Rifle"},
                                         MatchCase{"Bazookas", 4, "Bazooka", "Bazooka"}),
                         [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST_F(DuelFixture, AFightLongerThanTheLimitEndsWithoutAWinnerAtTheLimit) {
    devtools::DuelConfig config;
    config.seed = 2;
    config.timeLimit = 3.0f;
    const devtools::DuelResult result = devtools::Duel::Run(config);
    EXPECT_EQ(result.winner, DuelSide::None);
    // The match advances in steps and need not stop exactly on the limit; the tolerance accepts
    // about 2.967 to 3.033 s.
    EXPECT_NEAR(result.matchTime, 3.0f, 1.0f / 30.0f);
    EXPECT_GT(result.sides[0].health, 0u);
    EXPECT_GT(result.sides[1].health, 0u);
}

TEST_F(DuelFixture, ADuelWhoseSetUpFailsIsAnErrorInsteadOfRunningForEver) {
    devtools::DuelConfig config;
    config.brainInfo = "Data/Enemies/Nobody";  // the referee's set-up fails on it
    EXPECT_THROW(devtools::Duel::Run(config), std::runtime_error);
    // Back to the defaults, so that the next failure comes from the misspelt weapon alone and not
    // from the brainInfo set above. The two exception types are unrelated, so neither check could
    // pass on the other's error.
    config = {};
    config.weapons = {"Pistol", "pistl"};
    EXPECT_THROW(devtools::Duel::Run(config), std::invalid_argument);
}

}  // namespace
