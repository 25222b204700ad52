/*
 * Tests the health and damage stats whose levels are bought one after another with money. The
 * fixture installs test stats, records each level change and gives the player 1000. Helpers buy a
 * level or write ids straight into the purchase record, then read back the levels, the balance and
 * the stored list. The tests cover the order of levels, charging, failures, free levels, modified
 * player values, a change of user and the engine reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "progression/ProgressionTest.h"
#include "progression/TestStats.h"
#include "progression/money/UserMoneyManagement.h"
#include "support/AnalyticsEvents.h"

namespace {

using Stats::HealthStat;

class OlderStatsTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        stats = testprogression::InstallTestStats();
        health = stats->health.asset;
        // The list keeps the order of the announcements, since several tests compare the whole
        // sequence and not just the last level.
        health->OnLevelChange.Subscribe([this](int32_t level) { changes.push_back(level); });
        SetMoney(1000);
    }
    void TearDown() override {
        // The installed stats are reached through a static instance, so it is cleared to keep them
        // out of the next test.
        Stats::PlayerStats::SetInstance(nullptr);
        ProgressionTest::TearDown();
    }

    static void SetMoney(int amount) { UserInfo::MoneyManagement()->SetMoney(amount, {}, {}); }
    static std::string Money() {
        // The callback fills a local, so the answer has to arrive before the call returns; "none"
        // in a failure means that it did not.
        std::string out = "none";
        UserInfo::MoneyManagement()->GetCurrentAmount([&](const mpz_class& a) { out = a.get_str(); }, {});
        return out;
    }
    // "current/next" level ids, "-" for none.
    std::string Levels() {
        // "?" stays when no answer came, which keeps it apart from "-", the answer that there is
        // no such level.
        std::string current = "?", next = "?";
        auto id = [](const std::shared_ptr<HealthStatLevel>& l) { return l ? l->Id() : std::string("-"); };
        health->GetCurrentLevel([&](std::shared_ptr<HealthStatLevel> l) { current = id(l); }, {});
        health->GetLevelToPurchase([&](std::shared_ptr<HealthStatLevel> l) { next = id(l); }, {});
        return current + "/" + next;
    }
    std::vector<std::string> Stored() {
        auto record = StoredRecord<Utilities::Shopping::PurchaseSaveData_v1>("health2.save");
        // A record that does not exist reads as an empty list, so a player who never bought
        // anything needs no special case.
        return record ? record->purchases : std::vector<std::string>{};
    }
    // Buys the next level; "done" or "error".
    std::string Buy() {
        std::string out = "<no answer>";
        health->PurchaseNextLevel([&] { out = "done"; }, [&] { out = "error"; });
        return out;
    }
    // Writes the ids straight into the record, as an earlier run would have left them.
    void Own(const std::vector<std::string>& ids) {
        // The ids are added to those already recorded, with no charge. A test that needs an exact
        // set has to reset the levels first.
        for (const std::string& id : ids)
            health->Saver()->Purchase(id, {}, {});
        // The saver was written to behind the stat's back, so the stat must read its record again;
        // the announcements this causes are then dropped from the list.
        health->HandleReset({}, {});
        changes.clear();
    }

    std::shared_ptr<Stats::PlayerStats> stats;
    std::shared_ptr<HealthStat> health;
    std::vector<int32_t> changes;
};

TEST_F(OlderStatsTest, TheNextLevelFollowsTheOwnedRunFromTheFirst) {
    EXPECT_EQ(Levels(), "-/health.0");
    Own({"health.0", "health.2"});
    EXPECT_EQ(Levels(), "health.0/health.1") << "a gap ends the run";
    // Together with the earlier ids the record now holds health.0 to health.4, so the gap at
    // health.1 is closed and the run reaches the last level.
    Own({"health.1", "health.3", "health.4"});
    EXPECT_EQ(Levels(), "health.4/-");
    EXPECT_EQ(Buy(), "done") << "nothing left to buy is no error";
    EXPECT_EQ(Money(), "1000");
    EXPECT_TRUE(changes.empty());
}

TEST_F(OlderStatsTest, BuyingOwnsTheLevelChargesItAndReportsIt) {
    EXPECT_EQ(Buy(), "done");
    EXPECT_EQ(Buy(), "done");
    EXPECT_EQ(changes, (std::vector<int32_t>{0, 1}));
    // Two levels at 100 each: 1000 - 100 - 100 = 800.
    EXPECT_EQ(Money(), "800");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"health.0", "health.1"}));
    EXPECT_EQ(Levels(), "health.1/health.2");
    EXPECT_EQ(testsupport::ResourceEvents(),
              (std::vector<std::string>{"coins stat health.0 100", "coins stat health.1 100"}));
}

TEST_F(OlderStatsTest, AFailedPurchaseLosesNothing) {
    SetMoney(50);
    EXPECT_EQ(Buy(), "error") << "the balance does not cover the price";
    // The money is raised before writes start to fail, so the second refusal can only come from
    // the save and not from the price.
    SetMoney(1000);
    FailWrites();
    EXPECT_EQ(Buy(), "error") << "the record could not be saved";
    FailWrites(false);
    EXPECT_EQ(Money(), "1000");
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Levels(), "-/health.0");
    EXPECT_TRUE(testsupport::ResourceEvents().empty());
}

TEST_F(OlderStatsTest, FreeLevelsResetFirstAndLeaveTheBalance) {
    struct Case {
        int32_t count;
        std::vector<int32_t> changes;
        const char* levels;
    } cases[] = {
        {3, {-1, 0, 1, 2}, "health.2/health.3"},
        {0, {-1}, "-/health.0"},
        {9, {-1, 0, 1, 2, 3, 4}, "health.4/-"},
    };
    for (const Case& c : cases) {
        Own({"health.0"});
        bool done = false;
        health->SetLevelWithoutPurchasing(c.count, [&] { done = true; }, {});
        EXPECT_TRUE(done) << c.count;
        EXPECT_EQ(changes, c.changes) << c.count;
        EXPECT_EQ(Levels(), c.levels) << c.count;
        EXPECT_EQ(Money(), "1000") << c.count;
        // The leading -1 is an announcement without a purchase, hence one stored id fewer than
        // there are changes.
        EXPECT_EQ(Stored().size(), c.changes.size() - 1) << c.count;
    }
    EXPECT_TRUE(testsupport::ResourceEvents().empty());
}

TEST_F(OlderStatsTest, ModifiedValuesAddTheOwnedHealthAndDamage) {
    PlayerInfo base;
    base.health = 800;
    base.damageMultiplier = 1.0;
    struct Case {
        std::vector<std::string> health, damage;
        uint64_t expectedHealth;
        double expectedDamage;
    } cases[] = {
        {{}, {}, 800, 1.0},
        {{"health.0", "health.1"}, {}, 950, 1.0},
        {{"health.0"}, {"damage.0", "damage.1"}, 900, 1.2},
    };
    for (const Case& c : cases) {
        // Own only adds ids, so both stats are emptied or the levels of the previous case would
        // count again.
        health->ResetLevels({}, {});
        stats->damage->ResetLevels({}, {});
        Own(c.health);
        for (const std::string& id : c.damage)
            stats->damage->Saver()->Purchase(id, {}, {});
        // Own refreshes health alone; damage was written through its own saver and needs its own
        // reset to notice.
        stats->damage->HandleReset({}, {});
        std::shared_ptr<PlayerInfo> modified;
        stats->GetModifiedInstance(base, [&](std::shared_ptr<PlayerInfo> info) { modified = info; }, {});
        ASSERT_TRUE(modified);
        EXPECT_EQ(modified->health, c.expectedHealth);
        EXPECT_DOUBLE_EQ(modified->damageMultiplier, c.expectedDamage);
    }
    EXPECT_EQ(base.health, 800u) << "the given values stay as they were";
}

TEST_F(OlderStatsTest, AChangeOfUserReadsTheOtherRecord) {
    SignIn();
    Later();
    for (int i = 0; i < 2; ++i) {
        health->PurchaseNextLevel({}, {});
        Frames(4);  // the signed-in store answers later
    }
    EXPECT_EQ(Levels(), "health.1/health.2");
    changes.clear();
    UserInfo::HandleLogout();
    Frames(4);
    EXPECT_EQ(Levels(), "-/health.0") << "the signed-out player owns nothing";
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), -1);
    SignIn();
    // Getting the two levels back shows that logging out switched records and did not erase the
    // signed-in one.
    EXPECT_EQ(Levels(), "health.1/health.2");
}

TEST_F(OlderStatsTest, TheEngineResetForgetsTheRunsRecordAndCache) {
    EXPECT_EQ(Buy(), "done");
    engine::Engine::Reset();
    // The fixture's shared pointer keeps the stat alive through the reset, so its cleared state
    // can still be inspected.
    EXPECT_EQ(health->Saver(), nullptr);
    EXPECT_EQ(health->CurrentLevel(), nullptr);
    EXPECT_FALSE(health->levelsInitialized);
    EXPECT_FALSE(health->Levels.front()->IsPurchased);
}

}  // namespace
