/*
 * Checks survival level numbering, stored progress and the tuning of generated enemies. Most tests
 * put a record on disk with PutRecord, build the manager over a small catalogue with Manager(),
 * move the level, and compare Current(), Unlocked(), the event lines in changes and sometimes the
 * file itself. The manager is a singleton that keeps what it read, so the record goes in before
 * Manager() and a loop resets the instance before the next case. A later test calls
 * SurvivalManager::Instance() directly to walk the shipped catalogue instead, and the money and
 * rate tests need no manager.
 */
#include <gtest/gtest.h>

#include <exception>

#include "combat/ai/PlayerAIInfoBase.h"
#include "meta/SurvivalTestSupport.h"
#include "platform/core/AssetDatabase.h"

namespace testsurvival {
namespace {

using Id = SurvivalManager::SurvivalLevelId;

// Sections of 3 and 4 levels, then a world of one section of 5 levels.
TEST_F(SurvivalTest, LevelsAreNumberedWithinTheirWorldAndAcrossAllWorlds) {
    SurvivalManager& manager = Manager();
    struct Case {
        int world, section, level, inWorld, global;
    };
    // World and section are indices from 0, while the expected numbers count from 1. For {1, 0,
    // 2}, world 0 holds 3 + 4 = 7 levels, so index 2 is number 3 in its own world and 7 + 3 = 10
    // overall. In world 0 the two numbers agree: section 1, index 0 gives 3 + 1 = 4 for both.
    for (const Case& c : {Case{1, 0, 2, 3, 10}, Case{0, 1, 0, 4, 4}, Case{0, 0, 0, 1, 1}, Case{0, 1, 3, 7, 7},
                          Case{1, 0, 4, 5, 12}}) {
        const SurvivalWorldSection& section = Section(c.world, c.section);
        EXPECT_EQ(manager.CalculateLevelNumberInSection(section, c.level), c.inWorld)
            << c.world << c.section << c.level;
        EXPECT_EQ(manager.CalculateGlobalLevelNumber(section, c.level), c.global)
            << c.world << c.section << c.level;
    }
    // A section no world contains is never met while adding up, so the result is the full 3 + 4 +
    // 5 = 12; neither its own two levels nor the index passed in adds to it.
    SurvivalWorldSection stranger;
    stranger.m_levels.resize(2);
    EXPECT_EQ(manager.CalculateGlobalLevelNumber(stranger, 0), 12) << "a section of no world: every level";
}

TEST_F(SurvivalTest, LevelNumbersFindTheirSectionAndIndex) {
    SurvivalManager& manager = Manager();
    struct Case {
        int world, level;
        int section, index;  // section -1: no such level
    };
    // GetLevelByNumber takes world and level numbers that start at 1, but the id it returns holds
    // an index from 0, hence the c.world - 1 below. World 1, level 4 lies past the 3 levels of
    // section 0 and becomes section 1, index 0. Level 8 exceeds 3 + 4 = 7, and together with
    // number 0 or an unknown world it gives the empty id.
    for (const Case& c :
         {Case{1, 4, 1, 0}, Case{1, 1, 0, 0}, Case{1, 3, 0, 2}, Case{1, 7, 1, 3}, Case{2, 5, 0, 4},
          Case{1, 8, -1, -1}, Case{1, 0, -1, -1}, Case{0, 1, -1, -1}, Case{3, 1, -1, -1}}) {
        const Id found = manager.GetLevelByNumber(c.world, c.level);
        if (c.section < 0) {
            EXPECT_EQ(found, Id()) << c.world << "." << c.level;
        } else {
            EXPECT_EQ(found, Id(&Section(c.world - 1, c.section), c.index)) << c.world << "." << c.level;
        }
    }
}

TEST_F(SurvivalTest, TheNextLevelCrossesSectionsAndWorldsAndStopsAtTheLast) {
    struct Case {
        Coordinates from, to;
        const char* change;
    };
    for (const Case& c :
         {Case{{0, 0, 1}, {0, 0, 2}, "(0,0,1)->(0,0,2)"}, Case{{0, 0, 2}, {0, 1, 0}, "(0,0,2)->(0,1,0)"},
          Case{{0, 1, 3}, {1, 0, 0}, "(0,1,3)->(1,0,0)"}}) {
        // Current and unlocked start out equal, so a step forward has to raise both of them.
        PutRecord(c.from, c.from);
        SurvivalManager& manager = Manager();
        int done = 0;
        manager.SetNextLevel([&] { ++done; }, [](std::exception_ptr) { ADD_FAILURE(); });
        // No frame runs in between: the success callback is called before SetNextLevel returns.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Current(), c.to);
        EXPECT_EQ(Unlocked(), c.to);
        EXPECT_EQ(changes, std::vector<std::string>{c.change});
        auto stored = StoredFile();
        ASSERT_TRUE(stored);
        EXPECT_EQ(
            Coordinates(stored->currentWorldIndex, stored->currentSectionIndex, stored->currentLevelIndex),
            c.to);
        // The recorded lines belong to the fixture and the cached record to the singleton, so both
        // are dropped before the next case stores its own record.
        changes.clear();
        SurvivalManager::Reset();
    }

    // Index 4 is the end of the 5-level section in the last world. With no successor the call
    // still succeeds, but it raises no change event, so a caller can't take success as proof of a
    // move.
    PutRecord({1, 0, 4}, {1, 0, 4});
    SurvivalManager& manager = Manager();
    int done = 0;
    manager.SetNextLevel([&] { ++done; }, [](std::exception_ptr) { ADD_FAILURE(); });
    EXPECT_EQ(done, 1) << "the last level of the last world still answers";
    EXPECT_EQ(Current(), Coordinates(1, 0, 4));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(manager.IsTheFinalLevel(Section(1, 0), 4));
    EXPECT_FALSE(manager.IsTheFinalLevel(Section(0, 1), 3)) << "the last level of an earlier world";
}

TEST_F(SurvivalTest, SettingALevelUnlocksOnlyForwardAndARestartKeepsTheUnlockedLevel) {
    PutRecord({0, 1, 2}, {0, 1, 2});
    SurvivalManager& manager = Manager();
    int done = 0;
    manager.SetLevel(
        Section(0, 0), 1, [&] { ++done; }, [] { ADD_FAILURE(); });
    EXPECT_EQ(Current(), Coordinates(0, 0, 1));
    EXPECT_EQ(Unlocked(), Coordinates(0, 1, 2)) << "going back keeps the unlocked level";

    manager.SetLevel(
        Section(1, 0), 3, [&] { ++done; }, [] { ADD_FAILURE(); });
    EXPECT_EQ(Unlocked(), Coordinates(1, 0, 3)) << "going beyond raises it";

    // Restarting moves the current level to index 0 of the section, while the unlocked level stays
    // at the index 3 reached above.
    manager.RestartSection(
        Section(1, 0), [&] { ++done; }, [] { ADD_FAILURE(); });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Current(), Coordinates(1, 0, 0));
    EXPECT_EQ(Unlocked(), Coordinates(1, 0, 3));
    EXPECT_EQ(changes,
              (std::vector<std::string>{"(0,1,2)->(0,0,1)", "(0,0,1)->(1,0,3)", "(1,0,3)->(1,0,0)"}));
    auto stored = StoredFile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(
        Coordinates(stored->unlockedWorldIndex, stored->unlockedSectionIndex, stored->unlockedLevelIndex),
        Coordinates(1, 0, 3));
}

TEST_F(SurvivalTest, UnlockingComparesWorldThenSectionThenLevel) {
    struct Case {
        Coordinates unlocked, offered, result;
    };
    // The first differing coordinate decides. {0, 0, 9} does not pass {0, 1, 2}, because section 0
    // is below 1 whatever the level, and {0, 5, 5} does not pass {1, 0, 0}, because the world is
    // compared first.
    for (const Case& c : {Case{{0, 1, 2}, {0, 1, 3}, {0, 1, 3}}, Case{{0, 1, 2}, {0, 0, 9}, {0, 1, 2}},
                          Case{{0, 1, 2}, {1, 0, 0}, {1, 0, 0}}, Case{{1, 0, 0}, {0, 5, 5}, {1, 0, 0}},
                          Case{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}}) {
        Survival::SurvivalManagerData data;
        data.Unlock(std::get<0>(c.unlocked), std::get<1>(c.unlocked), std::get<2>(c.unlocked));
        data.Unlock(std::get<0>(c.offered), std::get<1>(c.offered), std::get<2>(c.offered));
        EXPECT_EQ(Coordinates(data.unlockedWorldIndex, data.unlockedSectionIndex, data.unlockedLevelIndex),
                  c.result);
    }
}

TEST_F(SurvivalTest, AFailedSaveReportsAndChangesNothing) {
    PutRecord({0, 0, 2}, {0, 0, 2});
    SurvivalManager& manager = Manager();
    // Writes start failing after the manager exists, so the failure hits the level changes and not
    // the setup.
    FailWrites();
    int errors = 0;
    manager.SetNextLevel([] { ADD_FAILURE(); },
                         [&](std::exception_ptr e) {
                             // A failed write hands over a null exception_ptr, so an error handler
                             // must test it before rethrowing.
                             EXPECT_FALSE(e);
                             ++errors;
                         });
    manager.SetLevel(
        Section(1, 0), 0, [] { ADD_FAILURE(); }, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(errors, 2);
    // The event must follow a successful save; raised earlier, listeners would show a level that
    // the file doesn't hold.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Current(), Coordinates(0, 0, 2)) << "the cached record still agrees with the file";
    EXPECT_EQ(Unlocked(), Coordinates(0, 0, 2));
}

// A catalogue that lost levels since the record was stored: the record names its nearest level.
TEST_F(SurvivalTest, StoredLevelsOutsideTheCatalogueReadAsTheNearestLevel) {
    struct Case {
        Coordinates stored, read;
    };
    // A coordinate that is too high gives the last level of what remains: world 5 becomes (1,0,4),
    // section 7 of world 0 becomes (0,1,3), level 9 becomes (0,0,2). A negative one gives the
    // first level at that depth and drops what follows it, so {1, -2, 3} reads as (1,0,0).
    for (const Case& c :
         {Case{{5, 0, 0}, {1, 0, 4}}, Case{{0, 7, 1}, {0, 1, 3}}, Case{{0, 0, 9}, {0, 0, 2}},
          Case{{-1, 3, 3}, {0, 0, 0}}, Case{{1, -2, 3}, {1, 0, 0}}, Case{{0, 1, -1}, {0, 1, 0}}}) {
        PutRecord(c.stored, c.stored);
        Manager();
        EXPECT_EQ(Current(), c.read);
        EXPECT_EQ(Unlocked(), c.read);
        SurvivalManager::Reset();
    }
    EXPECT_TRUE(Logged("is not in the catalogue"));
}

TEST_F(SurvivalTest, ACatalogueWithoutLevelsInAWorldOrSectionIsRejected) {
    for (const auto& worlds :
         {std::vector<std::vector<int>>{{3}, {}}, std::vector<std::vector<int>>{{3, 0}}}) {
        SurvivalManager::SetDB(MakeCatalogue(worlds));
        // Setting the catalogue is accepted; the check for a world without sections or a section
        // without levels runs when the instance is made.
        EXPECT_THROW(SurvivalManager::Instance(), engine::AssetError);
    }
}

TEST_F(SurvivalTest, ANewRecordAfterSignInIsAppliedAgain) {
    Manager();
    SignIn();
    // The event is raised even though the level is the same before and after, so listeners must
    // cope with equal ends.
    EXPECT_EQ(changes, std::vector<std::string>{"(0,0,0)->(0,0,0)"});
    EXPECT_EQ(Current(), Coordinates(0, 0, 0));
}

TEST(SurvivalMoney, TheRefundIsPaidPerLevelGivenUp) {
    int refund = -1;
    // Levels 10 to 7 give up 3 levels at 10 each, which makes 30.
    SurvivalWorldsDB::CalculateMoney(10, 7, 10, [&](int32_t m) { refund = m; });
    EXPECT_EQ(refund, 30);
    // The callback is optional, and a null one must not be called.
    SurvivalWorldsDB::CalculateMoney(10, 7, 10, nullptr);
}

TEST(SurvivalRates, TheCurveIsReadAtTheLevelsPlaceClampedToTheEnd) {
    SurvivalProceduralRatesInfo::Rate rate;
    rate.baseValue = 2;
    rate.curveMultiplier = 10;
    rate.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The value is base + multiplier × curve(level / total): 2 + 10 × 0.5 = 7 at 300 of 600. A
    // level of 900 is held at the curve's end, 2 + 10 × 1 = 12, and a negative level reads its
    // start, 2.
    EXPECT_FLOAT_EQ(rate.Get(300, 600), 7.0f);
    EXPECT_FLOAT_EQ(rate.Get(900, 600), 12.0f);
    EXPECT_FLOAT_EQ(rate.Get(-5, 600), 2.0f);
}

}  // namespace
}  // namespace testsurvival

namespace testsurvival {
namespace {

TEST_F(SurvivalTest, TheShippedLevelsEachNameAnArmedEnemyAndTheirCoins) {
    SurvivalManager& manager = SurvivalManager::Instance();
    ASSERT_EQ(manager.worlds.size(), 3u);
    int levels = 0;
    for (size_t w = 0; w < manager.worlds.size(); ++w) {
        for (const auto& section : manager.worlds[w]->Sections()) {
            // The running count covers every section and world, so comparing it with the global
            // number also proves that the numbering has no gaps or repeats.
            for (int32_t l = 0; l < section->LevelsCount(); ++l, ++levels) {
                auto enemy = section->GetCharacter(l);
                ASSERT_TRUE(enemy) << section->AssetPath() << " " << l;
                auto* info = dynamic_cast<PlayerAIInfoBase*>(enemy->info.Get());
                ASSERT_TRUE(info) << section->AssetPath() << " " << l;
                EXPECT_TRUE(info->defaultWeapon) << section->AssetPath() << " " << l;
                EXPECT_GT(section->CoinsPerShot(l), 0);
                EXPECT_EQ(manager.CalculateGlobalLevelNumber(*section, l), levels + 1);
            }
        }
    }
    EXPECT_EQ(Current(), Coordinates(0, 0, 0)) << "a new player starts at the first level";
}

TEST(SurvivalRates, AGeneratedEnemyTakesEveryRateAtItsLevel) {
    SurvivalProceduralRatesInfo rates;
    auto set = [](SurvivalProceduralRatesInfo::Rate& r, float base) {
        r.baseValue = base;
        r.curveMultiplier = base;
        r.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    };
    set(rates.health, 100);
    set(rates.accuracy, 0.4f);
    set(rates.airAccuaracyMultiplier, 0.5f);
    set(rates.damageMultiplier, 1);
    PlayerAIInfoBase enemy;
    enemy.triggerCooldown = 9;
    // Level 150 of 300 reads 0.5 from each curve, and base equals multiplier, so each rate comes
    // to 1.5 times its base: health 150, accuracy 0.6. Air accuracy is a product, 0.6 × (0.5 ×
    // 1.5) = 0.45.
    auto info = rates.GeneratePlayerInfo(enemy, 150, 300);
    EXPECT_EQ(info->health, 150u);
    EXPECT_FLOAT_EQ(info->accuracy, 0.6f);
    EXPECT_FLOAT_EQ(info->airAccuracy, 0.6f * 0.75f);
    EXPECT_DOUBLE_EQ(info->damageMultiplier, 1.5);
    EXPECT_FLOAT_EQ(info->triggerCooldown, 0.0f) << "an unset rate is its base, 0";
    EXPECT_FLOAT_EQ(enemy.triggerCooldown, 9.0f) << "the enemy's own asset is not changed";
    set(rates.health, -10);
    // The rate gives -10 - 10 × 0.5 = -15, which has to be raised to 0 before it is stored as
    // unsigned health.
    EXPECT_EQ(rates.GeneratePlayerInfo(enemy, 1, 2)->health, 0u) << "negative health is none";
}

}  // namespace
}  // namespace testsurvival
