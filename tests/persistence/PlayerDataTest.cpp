/*
 * Checks how a player's counters change through PlayerDataSaver and which events the changes
 * raise. The fixture turns each event it listens to into a line of text. The tests then compare
 * those lines, in order, with the expected ones, and read the stored values back through Load. Two
 * frames run after each change before its outcome is checked.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/SaversTest.h"
#include "persistence/user/PlayerDataSaver.h"
#include "progression/bounty/BountyAsset.h"

namespace {

using Strings = std::vector<std::string>;

class PlayerDataTest : public testsavers::SaversTest {
protected:
    void SetUp() override {
        SaversTest::SetUp();
        saver.OnCompletedBountiesChange.Subscribe(
            [this](int32_t a, int32_t b) { lines.push_back(fmt::format("total {} {}", a, b)); });
        saver.OnCompletedBountiesByDifficultyChange.Subscribe(
            [this](int32_t a, int32_t b) { lines.push_back(fmt::format("difficulty {} {}", a, b)); });
        saver.OnCompletedBountiesByWorldChange.Subscribe(
            [this](int32_t a, int32_t b) { lines.push_back(fmt::format("world {} {}", a, b)); });
        saver.OnUnlockedWorldChange.Subscribe(
            [this](int32_t a, int32_t b) { lines.push_back(fmt::format("unlocked {} {}", a, b)); });
    }
    void Complete(int32_t world, int32_t difficulty) {
        BountyAsset bounty;
        bounty.World = world;
        bounty.difficulty = difficulty;
        saver.CompleteBounty(bounty);
        Frames(2);
    }
    // The callback writes into a local variable by reference, so the load has to answer within the
    // two frames, before this function returns.
    PlayerDataSaver::Record Record() {
        PlayerDataSaver::Record out;
        saver.Load([&](PlayerDataSaver::Record r) { out = r; }, {});
        Frames(2);
        return out;
    }

    PlayerDataSaver saver;
    Strings lines;
};

// A count at an index the list does not reach yet grows the list by (index + 1) zeros first.
TEST_F(PlayerDataTest, CompletedBountiesAreCountedInTotalByWorldAndByDifficulty) {
    Complete(2, 0);
    auto r = Record();
    EXPECT_EQ(r->completedBounties, 1);
    EXPECT_EQ(r->completedBountiesByWorld, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(r->completedBountiesByDifficulty, (std::vector<int32_t>{1}));
    // The total event carries the old and the new count, while the other two carry the index and
    // its new count: "world 2 1" is world 2 reaching 1.
    EXPECT_EQ(lines, (Strings{"total 0 1", "difficulty 0 1", "world 2 1"}));

    lines.clear();
    Complete(3, 0);
    r = Record();
    // World 3 lies just past the three entries, so four zeros are appended, making seven, and
    // entry 3 then becomes 1.
    EXPECT_EQ(r->completedBountiesByWorld, (std::vector<int32_t>{0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(lines, (Strings{"total 1 2", "difficulty 0 2", "world 3 1"}));
}

TEST_F(PlayerDataTest, TheUnlockedWorldNeverGoesBack) {
    // The steps build on each other: 1 and 2 raise nothing after 2, and "unlocked 2 3" shows that
    // the 1 was not kept in between.
    const std::vector<std::pair<int32_t, Strings>> steps = {
        {2, {"unlocked 0 2"}}, {1, {}}, {2, {}}, {3, {"unlocked 2 3"}}};
    for (const auto& [index, expected] : steps) {
        lines.clear();
        saver.SetUnlockedWorldIndex(index);
        Frames(2);
        EXPECT_EQ(lines, expected) << index;
    }
    EXPECT_EQ(Record()->unlockedWorldIndex, 3);
}

TEST_F(PlayerDataTest, AFailedSaveChangesNothing) {
    saver.IncreaseBulletsShots(5);
    Frames(2);
    FailWrites();
    int errors = 0, events = 0;
    // Subscribed only after the first increase, so the counter sees events of the failing one
    // alone.
    saver.OnBulletsShotChange.Subscribe([&](uint64_t, uint64_t) { ++events; });
    saver.IncreaseBulletsShots(7, {}, [&] { ++errors; });
    Frames(2);
    FailWrites(false);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Record()->bulletsShot, 5u);
}

}  // namespace
