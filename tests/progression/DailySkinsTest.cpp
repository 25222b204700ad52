#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/RoutineExecuter.h"
#include "app/services/RemoteConfigManager.h"
#include "persistence/SaveKeys.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Time.h"
#include "platform/services/RemoteConfig.h"
#include "progression/ProgressionTest.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skins/DailySkinsManager.h"
#include "progression/skins/SkinsDB.h"

namespace {

using engine::DateTime;

// A configuration that has already answered, with the values a test gives it.
class FixedRemoteConfig : public engine::services::IRemoteConfig {
public:
    std::map<std::string, std::string> values;
    void SetEnvironmentId(const std::string&) override {}
    void FetchConfigs(const nlohmann::json&, const nlohmann::json&) override {}
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
};

class DailySkinsTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        DailySkinsManager::Reset();
        // The wall clock follows the engine's real time, so a wait of the loop and the record's times
        // agree.
        DateTime::SetClockForTests([] {
            return DateTime(2026, 12, 27, 12).AddSeconds(engine::Time::RealtimeSinceStartupAsDouble());
        });
        engine::services::RemoteConfig::SetInstance(config);
        RemoteConfigManager::HasConfigData = true;
        UserInfo::LoadData();
        DailySkinsManager::OnDailySkinsChanged.Subscribe([this] { ++changes; });
        DailySkinsManager::OnSkipUsed.Subscribe([this] { ++skips; });
    }
    void TearDown() override {
        DailySkinsManager::Reset();
        engine::services::RemoteConfig::SetInstance(nullptr);
        RemoteConfigManager::Reset();
        DateTime::SetClockForTests(nullptr);
        ProgressionTest::TearDown();
    }

    // Starts the shop's loop and answers the record it started with.
    DailySkinsManager::Record Initialize() {
        DailySkinsManager::Record started;
        DailySkinsManager::Initialize([&](DailySkinsManager::Record record) { started = record; });
        return started;
    }
    static std::shared_ptr<DailySkinsManager::SaveData> Stored() {
        return StoredRecord<DailySkinsManager::SaveData>(SaveKeys::DailySkins);
    }
    static int Seconds(double seconds) { return static_cast<int>(seconds * 60.0) + 1; }

    std::shared_ptr<FixedRemoteConfig> config = std::make_shared<FixedRemoteConfig>();
    int changes = 0;
    int skips = 0;
};

// A first run draws at once: the featured-capable line first, two others after it, stamped now and
// stored; the skip is available. The loop draws again at the end of the period, also while the game
// is paused, and saves each draw.
TEST_F(DailySkinsTest, TheFirstRunDrawsAtOnceAndTheLoopDrawsAgainEveryPeriod) {
    auto record = Initialize();
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->currentSkinsIds);
    const auto& ids = *record->currentSkinsIds;
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], "skin.pirate");
    EXPECT_NE(ids[1], ids[2]);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_TRUE(ids[i] == "skin.ninja" || ids[i] == "skin.cowboy") << ids[i];
    EXPECT_EQ(record->lastUtcTime, DateTime::UtcNow());
    EXPECT_TRUE(record->IsSkipTimeAvailable());
    EXPECT_FLOAT_EQ(record->RemainingTime(), 10.0f);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->currentSkinsIds, record->currentSkinsIds);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(skips, 0);

    engine::Time::SetTimeScale(0.0f);
    Frames(Seconds(9.5));
    EXPECT_EQ(changes, 1) << "not before the period is over";
    Frames(Seconds(0.6));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(changes, 2);
    EXPECT_GT(DailySkinsManager::CurrentData()->lastUtcTime, record->lastUtcTime);
    EXPECT_EQ(Stored()->lastUtcTime, DailySkinsManager::CurrentData()->lastUtcTime);
    EXPECT_EQ(Stored()->lastSkipUtcTime, DateTime{}) << "a draw of the loop leaves the skip alone";
    Frames(Seconds(10.1));
    EXPECT_EQ(changes, 3);

    // Opening the shop again restarts the one loop instead of adding a second one.
    Initialize();
    Initialize();
    Frames(Seconds(10.1));
    EXPECT_EQ(changes, 4);
}

// The remote configuration names the featured line and the excluded ones (trimmed, empty pieces
// kept); a featured id the catalogue lacks is ignored; a slot that only one line qualifies for takes it
// again after the duplicates are refused.
TEST_F(DailySkinsTest, TheConfigurationFeaturesAndExcludesLines) {
    struct Case {
        const char* featured;
        const char* excluded;
        std::vector<std::string> excludedList;
        std::vector<std::string> first;  // the ids slot 0 may hold
        std::vector<std::string> others;
    };
    const std::vector<Case> cases = {
        {"", "", {""}, {"skin.pirate"}, {"skin.ninja", "skin.cowboy"}},
        {"skin.ninja", " skin.cowboy , ,x", {"skin.cowboy", "", "x"}, {"skin.ninja"}, {"skin.ninja"}},
        {"skin.nope", "skin.ninja", {"skin.ninja"}, {"skin.pirate"}, {"skin.cowboy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.featured) + " / " + c.excluded);
        config->values = {{"featuredSkin", c.featured}, {"excludedSkins", c.excluded}};
        DailySkinsManager::Reset();
        Frames(Seconds(10.1));  // the draw of the case before is over
        auto record = Initialize();
        ASSERT_TRUE(record && record->currentSkinsIds);
        EXPECT_EQ(DailySkinsManager::FeaturedSkinId, c.featured);
        EXPECT_EQ(DailySkinsManager::ExcludedSkins, c.excludedList);
        const auto& ids = *record->currentSkinsIds;
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_TRUE(std::ranges::find(c.first, ids[0]) != c.first.end()) << ids[0];
        for (size_t i = 1; i < 3; ++i)
            EXPECT_TRUE(std::ranges::find(c.others, ids[i]) != c.others.end()) << ids[i];
    }
}

// Without a line that qualifies for a slot, the slot stays out and the draw still ends.
TEST_F(DailySkinsTest, ADrawEndsWhenASlotHasNoLine) {
    auto db = std::make_shared<SkinsDB>();
    for (auto [id, featured] : {std::pair{"skin.default", false}, std::pair{"skin.solo", false}}) {
        auto line = std::make_shared<SkinsPurchasableInfo>();
        line->id = id;
        line->canBeFeatured = featured;
        engine::AssetRef<SkinsPurchasableInfo> ref;
        ref.asset = line;
        db->purchasables.push_back(ref);
    }
    SkinsUserManager::SetDB(db);
    EXPECT_EQ(DailySkinsManager::GetRandomSkins(3), (std::vector<std::string>{"skin.solo", "skin.solo"}));
    DailySkinsManager::ExcludedSkins = {"skin.solo"};
    EXPECT_TRUE(DailySkinsManager::GetRandomSkins(3).empty());
}

// The featured line replaces the first id of a stored draw and keeps its times; a record without a
// draw gets nothing written into its list.
TEST_F(DailySkinsTest, TheFeaturedLineTakesTheFirstSlotOfAStoredDraw) {
    DailySkinsManager::FeaturedSkinId = "skin.cowboy";
    int done = 0;
    DailySkinsManager::SetFeaturedSkin([&] { ++done; }, {});
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(DailySkinsManager::CurrentData()->currentSkinsIds) << "the default record has no draw";

    DailySkinsManager::FeaturedSkinId.clear();
    auto drawn = Initialize();
    const auto drawnAt = drawn->lastUtcTime;
    Frames(Seconds(2));
    DailySkinsManager::FeaturedSkinId = "skin.cowboy";
    DailySkinsManager::SetFeaturedSkin([&] { ++done; }, {});
    EXPECT_EQ(done, 2);
    auto now = DailySkinsManager::CurrentData();
    EXPECT_EQ(now->currentSkinsIds->at(0), "skin.cowboy");
    EXPECT_EQ(now->currentSkinsIds->at(1), drawn->currentSkinsIds->at(1));
    EXPECT_EQ(now->lastUtcTime, drawnAt);
    EXPECT_EQ(Stored()->currentSkinsIds, now->currentSkinsIds);
}

// The skip draws at once and charges the gems after the draw (below zero too); during the cool-down
// it is refused and charges nothing; once the cool-down is over it works again.
TEST_F(DailySkinsTest, TheSkipDrawsAtOnceForGemsOncePerCoolDown) {
    auto first = Initialize();
    Frames(Seconds(3));
    int done = 0, errors = 0;
    std::vector<std::string> order;
    DailySkinsManager::OnDailySkinsChanged.Subscribe([&] { order.push_back("changed"); });
    DailySkinsManager::UseSkipBtn(
        [&] {
            ++done;
            order.push_back("charged");
        },
        [&] { ++errors; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"charged", "changed"}));
    EXPECT_EQ(UserInfo::Gems(), -120);
    EXPECT_EQ(skips, 1);
    auto skipped = DailySkinsManager::CurrentData();
    EXPECT_EQ(skipped->lastUtcTime, DateTime::UtcNow());
    EXPECT_EQ(skipped->lastSkipUtcTime, skipped->lastUtcTime);
    EXPECT_FALSE(skipped->IsSkipTimeAvailable());
    EXPECT_EQ(StoredAmount(SaveKeys::Gems), mpz_class(-120));

    DailySkinsManager::UseSkipBtn([&] { ++done; }, [&] { ++errors; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(UserInfo::Gems(), -120);
    EXPECT_EQ(DailySkinsManager::CurrentData()->lastUtcTime, skipped->lastUtcTime);

    // The loop was restarted by the skip's draw, so it wakes ten seconds after it.
    Frames(Seconds(10.1));
    EXPECT_TRUE(DailySkinsManager::CurrentData()->IsSkipTimeAvailable());
    DailySkinsManager::UseSkipBtn([&] { ++done; }, [&] { ++errors; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(UserInfo::Gems(), -240);
}

// A draw or a skip that cannot be saved reports the error and changes nothing: no new draw, no event,
// no gems charged.
TEST_F(DailySkinsTest, AFailedSaveChangesNothing) {
    auto first = Initialize();
    const auto before = *DailySkinsManager::CurrentData();
    FailWrites();
    int done = 0, errors = 0;
    DailySkinsManager::SetNewDailySkins([&](DailySkinsManager::Record) { ++done; }, [&] { ++errors; }, false);
    DailySkinsManager::UseSkipBtn([&] { ++done; }, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(UserInfo::Gems(), 0);
    EXPECT_EQ(DailySkinsManager::CurrentData()->currentSkinsIds, before.currentSkinsIds);
    EXPECT_EQ(DailySkinsManager::CurrentData()->lastSkipUtcTime, before.lastSkipUtcTime);
}

// A change of user stops the loop until the shop is opened again.
TEST_F(DailySkinsTest, AChangeOfUserStopsTheLoop) {
    Initialize();
    EXPECT_TRUE(DailySkinsManager::CurrentDailySkinsLoopRoutine.IsRunning());
    SignIn();
    EXPECT_FALSE(DailySkinsManager::CurrentDailySkinsLoopRoutine.IsRunning());
    const int before = changes;
    Frames(Seconds(10.1));
    EXPECT_EQ(changes, before);
    Initialize();
    EXPECT_TRUE(DailySkinsManager::CurrentDailySkinsLoopRoutine.IsRunning());
}

}  // namespace
