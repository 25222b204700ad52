/*
 * Tests the local rewarded ads and the local remote configuration, both of which can take their
 * behaviour from script files in the data folder. An ad goes through load, show, reward and close,
 * and its events are counted and put in order by a record that each test owns. Without a window
 * the video ends by frames; otherwise an overlay counts down and covers the game. Configuration
 * values come from a fetch, and what a lookup returns depends on how the last fetch went.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LocalRewardedAd.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/RemoteConfigDefaults.h"
#include "platform/services/ServiceScript.h"
#include "platform/ui/Button.h"
#include "support/UiTest.h"

namespace {
using namespace engine::services;

// The folder has to exist before the file is written, and a second call with the same name
// replaces the script.
void WriteScript(const std::string& dataDir, const char* name, const char* text) {
    engine::Files::CreateDirectories(dataDir + "/services");
    engine::Files::WriteAtomic(ServiceScript::PathOf(name), text);
}

// ---- rewarded video -------------------------------------------------------------------------------

class LocalRewardedAdsTest : public testsupport::UiTest {
protected:
    void TearDown() override {
        // Headless mode is a setting of the whole application; it is reset here so that a failed
        // assertion cannot leave it on for other tests.
        engine::Application::SetHeadless(false);
        UiTest::TearDown();
    }
    struct Seen {
        int loaded = 0, failedLoad = 0, opened = 0, failedShow = 0, rewarded = 0, closed = 0;
        // One letter per event, R for the reward and C for the close, because the counters alone
        // cannot show which came first.
        std::string order;
    };
    // The handlers keep a reference to seen, so it has to outlive the ad. The tests declare it
    // first, which destroys it last.
    std::shared_ptr<IRewardedAd> MakeAd(Seen& seen, const std::string& unit = "unit") {
        auto ad = network->CreateRewardedAd(unit);
        ad->OnAdLoaded.Subscribe([&] { ++seen.loaded; });
        ad->OnAdFailedToLoad.Subscribe([&](const std::string&) { ++seen.failedLoad; });
        ad->OnAdOpening.Subscribe([&] { ++seen.opened; });
        ad->OnAdFailedToShow.Subscribe([&](const std::string&) { ++seen.failedShow; });
        ad->OnUserEarnedReward.Subscribe([&] { ++seen.rewarded, seen.order += "R"; });
        ad->OnAdClosed.Subscribe([&] { ++seen.closed, seen.order += "C"; });
        return ad;
    }
    std::shared_ptr<LocalRewardedAds> network = std::make_shared<LocalRewardedAds>();
};

TEST_F(LocalRewardedAdsTest, HeadlessVideoEndsRewardedAfterItsFrames) {
    engine::Application::SetHeadless(true);
    network->GetSettings().headlessFrames = 10;
    Seen seen;
    auto ad = MakeAd(seen);
    ad->LoadAd();
    EXPECT_FALSE(ad->IsLoaded());  // answers later, never inside the call
    Frames(1);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad must be loaded again";
    // Five of the ten headless frames: the video has opened but earned nothing. The ten frames
    // that follow go well past its end.
    Frames(5);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.rewarded, 0);
    Frames(10);
    EXPECT_EQ(seen.order, "RC");
    EXPECT_EQ(network->ShownCount(), 1);
}

TEST_F(LocalRewardedAdsTest, OverlayCountsDownBlocksTheGameAndClosingEarlyEarnsNothing) {
    int behindClicks = 0;
    // A button as large as the screen, so that a click in the middle reaches it unless something
    // lies on top.
    auto* behind = AddImage(*root, "Behind", {0, 0}, {1920, 1080})->Owner().AddComponent<engine::Button>();
    behind->onClick.AddListener([&] { ++behindClicks; });
    network->GetSettings().seconds = 5.0f;
    Seen seen;
    auto ad = MakeAd(seen);
    ad->LoadAd();
    Frames(1);
    ad->Show();
    Frames(1);
    auto* local = static_cast<LocalRewardedAd*>(ad.get());
    ASSERT_NE(local->Overlay(), nullptr);
    Click({960, 540});
    EXPECT_EQ(behindClicks, 0) << "the video covers the game";
    Frames(60);  // about a second of the five
    // About 4 of the 5 seconds are left, and the bound of 3 allows for frames that do not add up
    // exactly.
    EXPECT_GT(local->Overlay()->Remaining(), 3.0f);
    Click(local->Overlay()->CloseButton()->Owner());
    Frames(1);
    // A close without a reward: the video was left before its countdown ended.
    EXPECT_EQ(seen.order, "C");
    EXPECT_EQ(local->Overlay(), nullptr);
    Click({960, 540});
    EXPECT_EQ(behindClicks, 1) << "the game takes the pointer again once the video is gone";
}

TEST_F(LocalRewardedAdsTest, WatchedToTheEndRewardsOnceAndWaitsForTheClose) {
    network->GetSettings().seconds = 1.0f;
    Seen seen;
    auto ad = MakeAd(seen);
    ad->LoadAd();
    Frames(1);
    ad->Show();
    // About a second and a half, past the end of the one-second video. The reward has come, but
    // the overlay stays until it is closed.
    Frames(90);
    EXPECT_EQ(seen.order, "R");
    auto* overlay = static_cast<LocalRewardedAd*>(ad.get())->Overlay();
    ASSERT_NE(overlay, nullptr);
    overlay->Close();
    // The second call must change nothing; otherwise the order would read RCC.
    overlay->Close();
    Frames(1);
    EXPECT_EQ(seen.order, "RC");
}

TEST_F(LocalRewardedAdsTest, ScriptedFailures) {
    // The first entry applies to the unit "gems" alone, while the other two name no unit and fit
    // any ad.
    WriteScript(DataDir(), "ads.json", R"({"outcomes": [
        {"operation": "load", "result": "noFill", "unit": "gems"},
        {"operation": "load", "result": "error"},
        {"operation": "show", "result": "error"}]})");
    network->Configure(*ServiceScript::Read("ads.json"));
    Seen coins, gems;
    auto coinsAd = MakeAd(coins, "coins");
    auto gemsAd = MakeAd(gems, "gems");
    gemsAd->LoadAd();   // no fill for gems
    coinsAd->LoadAd();  // the network error
    Frames(1);
    EXPECT_EQ(gems.failedLoad, 1);
    EXPECT_EQ(coins.failedLoad, 1);
    // The load error was used up by the first try, so the same ad now loads and can reach the
    // scripted show failure.
    coinsAd->LoadAd();
    Frames(1);
    ASSERT_TRUE(coinsAd->IsLoaded());
    coinsAd->Show();  // the scripted show failure
    gemsAd->Show();   // not loaded
    Frames(1);
    EXPECT_EQ(coins.failedShow, 1);
    EXPECT_EQ(gems.failedShow, 1);
    // A failed show neither opens a video nor counts as shown.
    EXPECT_EQ(coins.opened + gems.opened, 0);
    EXPECT_EQ(network->ShownCount(), 0);
}

// ---- remote configuration -------------------------------------------------------------------------

class LocalRemoteConfigTest : public testsupport::EngineTest {
protected:
    // Fetches and returns the answer, checking it comes a frame later.
    ConfigResponse Fetch() {
        std::optional<ConfigResponse> answer;
        config->FetchCompleted.Subscribe([&](const ConfigResponse& r) { answer = r; });
        config->FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
        EXPECT_FALSE(answer);
        Frames(1);
        EXPECT_TRUE(answer);
        return answer.value_or(ConfigResponse{});
    }
    std::shared_ptr<LocalRemoteConfig> config = std::make_shared<LocalRemoteConfig>();
};

TEST_F(LocalRemoteConfigTest, ValuesFromTheDataFolderElseTheShippedDefaults) {
    RemoteConfigDefaults::Register();
    // Registering the defaults is not enough: until a fetch has completed, a lookup returns the
    // caller's own value.
    EXPECT_EQ(config->GetString("featuredSkin", "before"), "before");
    ConfigResponse shipped = Fetch();
    EXPECT_EQ(shipped.origin, ConfigOrigin::Default);
    EXPECT_EQ(shipped.status, ConfigRequestStatus::Success);
    EXPECT_EQ(config->GetString("featuredSkin", "x"), "");  // shipped, empty
    EXPECT_EQ(config->GetString("absent", "fallback"), "fallback");

    // Written between two fetches of the same object, so the file is looked up again at each
    // fetch.
    WriteScript(DataDir(), "remote-config.json", R"({"values": {"featuredSkin": "skin.pirate"}})");
    ConfigResponse remote = Fetch();
    EXPECT_EQ(remote.origin, ConfigOrigin::Remote);
    EXPECT_EQ(config->GetString("featuredSkin", ""), "skin.pirate");
    // The file does not have this key, so the caller's value comes back.
    EXPECT_EQ(config->GetString("excludedSkins", "none"), "none");

    WriteScript(DataDir(), "remote-config.json", R"({"status": "failed", "values": {"featuredSkin": "no"}})");
    ConfigResponse failed = Fetch();
    EXPECT_EQ(failed.status, ConfigRequestStatus::Failed);
    EXPECT_EQ(failed.origin, ConfigOrigin::Default);
    // After a failed fetch neither the file's "no" nor the "skin.pirate" of the fetch before is
    // returned; the shipped default is back.
    EXPECT_EQ(config->GetString("featuredSkin", "x"), "");
}

}  // namespace
