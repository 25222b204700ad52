/*
 * Checks that a subscription to the match's end calls back at most once, survives being moved, and
 * stays silent once its holder is gone. It attaches to the match running at the time it is
 * constructed, so the match has to be created first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../CombatTestSupport.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "platform/core/SceneObject.h"

namespace {

class MatchEndSubscriptionTest : public testsupport::EngineTest {
protected:
    combattest::PlainMatch& Match() {
        auto& match = *engine::SceneObject::Create("Match")->AddComponent<combattest::PlainMatch>();
        Frames(1);  // takes its place as the running match
        return match;
    }
};

TEST_F(MatchEndSubscriptionTest, ReactsOnceToTheFirstEndOfTheMatch) {
    auto& match = Match();
    int ends = 0;
    MatchEndSubscription first([&] { ++ends; });
    MatchEndSubscription moved = std::move(first);
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(moved.Active());
    match.Complete(true);
    match.CancelGame();
    EXPECT_EQ(ends, 1) << "the moved subscription reacts, once";
    EXPECT_FALSE(moved.Active());
}

TEST_F(MatchEndSubscriptionTest, AGoneHolderIsNotCalledAndNoMatchMeansNothing) {
    int ends = 0;
    // Built before any match exists. It stays inactive and does not attach to the match created
    // next, which the final count of zero also covers.
    MatchEndSubscription withoutMatch([&] { ++ends; });
    EXPECT_FALSE(withoutMatch.Active());
    auto& match = Match();
    std::optional<MatchEndSubscription> holder;
    holder.emplace([&] { ++ends; });
    holder.reset();
    match.CancelGame();
    EXPECT_EQ(ends, 0);
}

}  // namespace
