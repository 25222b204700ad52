/*
 * Plays the duel simulator against six bosses, one parameterized test per boss id, and runs each
 * seed twice to compare the two results field by field. The game content is registered after the
 * engine's own set-up and before the first duel. Within one boss, the seed is the only setting
 * that changes from round to round.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameMain.h"
#include "devtools/Duel.h"
#include "support/EngineTest.h"

namespace {

using devtools::DuelSide;

class BossDuelTest : public testsupport::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterContent();
    }
};

bool Same(const devtools::DuelResult& a, const devtools::DuelResult& b) {
    // matchTime is compared without a tolerance, so a replay that ends a single step later already
    // counts as different.
    if (a.winner != b.winner || a.matchTime != b.matchTime) return false;
    for (size_t side = 0; side < 2; ++side) {
        const auto &x = a.sides[side], &y = b.sides[side];
        if (x.shots != y.shots || x.hits != y.hits || x.headshots != y.headshots || x.health != y.health)
            return false;
    }
    return true;
}

// A hundred seeded duels against the boss, in its own level: each ends with a winner inside the time
// limit, and each replays exactly.
TEST_P(BossDuelTest, HundredSeededDuelsEndWithAWinnerAndReplayExactly) {
    devtools::DuelConfig config;
    config.enemy = GetParam();
    config.timeLimit = 120.0f;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        config.seed = seed;
        const devtools::DuelResult result = devtools::Duel::Run(config);
        // ASSERT leaves the test at the first seed without a winner, while a replay that differs
        // is only recorded and the remaining seeds still run.
        ASSERT_NE(result.winner, DuelSide::None)
            << "seed " << seed << ": no winner after " << result.matchTime << " s";
        EXPECT_TRUE(Same(devtools::Duel::Run(config), result)) << "seed " << seed << " replays differently";
    }
}

// The boss id doubles as the test's name suffix, so a new id must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bosses, BossDuelTest,
                         testing::Values("zevide", "dracula", "rat", "scientist", "pulse", "machinist"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
