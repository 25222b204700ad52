/*
 * Checks the app's fronts for remote configuration, rewarded ads, analytics and bug reports
 * against local services. Each test first sets up the answer, through a script file, a planned ad
 * outcome or a URL handler, then calls the front and steps frames. Results are read from callback
 * counters, from a string of callback letters, from the analytics lines or from the opened URL.
 * Frame counts matter throughout, because they separate an answer given within the call from one
 * that comes later.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RoutineExecuter.h"
#include "app/login/LoginManager.h"
#include "app/services/AnalyticsManager.h"
#include "app/services/BugReportFromInspector.h"
#include "app/services/RemoteConfigManager.h"
#include "app/services/RewardAdBase.h"
#include "app/startup/ServicesFixture.h"
#include "platform/core/Application.h"
#include "platform/localization/Localization.h"
#include "platform/services/LocalRewardedAd.h"
#include "platform/services/LocalRewardedAds.h"

namespace {
using namespace engine::services;

class ServicesFrontsTest : public testsupport::ServicesFixture {
protected:
    void TearDown() override {
        // RewardAdTest turns headless mode on for the whole application, so it is turned off here
        // before the next test starts.
        engine::Application::SetHeadless(false);
        ServicesFixture::TearDown();
    }
};

// ---- remote configuration -------------------------------------------------------------------------

TEST_F(ServicesFrontsTest, GetConfigWaitsForTheFirstAnswerThenAnswersAtOnce) {
    // The script has to exist before Initialize asks for the configuration. With answerFrames at
    // 2, no callback has run after one frame and all three have run after the second.
    WriteServiceScript("remote-config.json",
                       R"({"values": {"featuredSkin": "skin.pirate"}, "answerFrames": 2})");
    int first = 0, second = 0, initialized = 0;
    RemoteConfigManager::Initialize([&] { ++initialized; });
    RemoteConfigManager::GetConfig([&](const ConfigResponse&) { ++first; });
    RemoteConfigManager::GetConfig([&](const ConfigResponse&) { ++second; });
    EXPECT_FALSE(RemoteConfigManager::HasConfigData);
    Frames(1);
    EXPECT_EQ(first + second + initialized, 0);
    Frames(1);
    EXPECT_TRUE(RemoteConfigManager::HasConfigData);
    EXPECT_EQ(RemoteConfigManager::CurrentConfig.origin, ConfigOrigin::Remote);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(initialized, 1);
    int late = 0;
    RemoteConfigManager::GetConfig([&](const ConfigResponse&) { ++late; });
    // No frame is stepped between the request and this check: once data is held, the callback runs
    // inside GetConfig.
    EXPECT_EQ(late, 1);
    // A second fetch does not deliver twice to the earlier waiters, nor run the answer handler twice.
    RemoteConfigManager::Initialize();
    Frames(2);
    EXPECT_EQ(first, 1);
    // The handler given to the first Initialize stays in place although the second call passes
    // none, so it runs once per answer: 2 after two answers.
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(RemoteConfigManager::GetString("featuredSkin"), "skin.pirate");
    EXPECT_EQ(RemoteConfigManager::GetString("missing", "dflt"), "dflt");
}

// ---- rewarded ads ---------------------------------------------------------------------------------

class RewardAdTest : public ServicesFrontsTest {
protected:
    void SetUp() override {
        ServicesFrontsTest::SetUp();
        engine::Application::SetHeadless(true);
        // With this setting a showing left alone runs to its end within the ten frames the tests
        // wait.
        network->GetSettings().headlessFrames = 5;
        // The placement member is constructed before SetUp runs. The tests therefore call its
        // Initialize themselves, once this network is in place.
        RewardedAds::SetInstance(network);
    }
    // Each callback appends its letter, so the string tells which ones ran, how often and in what
    // order: "RC" is a reward followed by a close. The callbacks hold a pointer to this object,
    // which has to outlive the showing.
    struct Calls {
        std::string order;
        RewardAdBase::Action Reward() {
            return [this] { order += "R"; };
        }
        RewardAdBase::Action Fail() {
            return [this] { order += "F"; };
        }
        RewardAdBase::Action Close() {
            return [this] { order += "C"; };
        }
    };
    void Show(Calls& c) { placement.Show(c.Reward(), c.Fail(), c.Close()); }
    std::shared_ptr<LocalRewardedAds> network = std::make_shared<LocalRewardedAds>();
    RewardAdAdMob placement{"unit-revive"};
};

TEST_F(RewardAdTest, NotLoadedFailsAtOnceAndNeverRunsForTheLaterShowing) {
    // The planned outcome is used up by the first load. The load that the failed Show starts finds
    // an ad again.
    network->AddOutcome(
        {LocalRewardedAds::Outcome::Operation::Load, LocalRewardedAds::Outcome::Result::NoFill, "", 1});
    placement.Initialize();
    Frames(1);
    ASSERT_FALSE(placement.IsLoaded());
    Calls early, later;
    Show(early);
    EXPECT_EQ(early.order, "F") << "a placement with no ad fails within the call";
    Frames(1);  // the new load Show started
    ASSERT_TRUE(placement.IsLoaded());
    Show(later);
    Frames(10);
    EXPECT_EQ(early.order, "F");
    EXPECT_EQ(later.order, "RC");
    Frames(1);
    EXPECT_TRUE(placement.IsLoaded()) << "a fresh ad is loaded after the close";
}

TEST_F(RewardAdTest, RewardedShowingSendsOneAdEventAndAnEarlyCloseOnlyCloses) {
    placement.Initialize();
    Frames(1);
    Calls watched;
    Show(watched);
    Frames(10);
    EXPECT_EQ(watched.order, "RC");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ad");
    EXPECT_EQ(lines[0]["action"], "RewardReceived");
    EXPECT_EQ(lines[0]["adType"], "RewardedVideo");
    EXPECT_EQ(lines[0]["network"], "admob");
    EXPECT_EQ(lines[0]["placement"], "unit-revive");

    Frames(1);
    Calls closed;
    Show(closed);
    Frames(1);
    // The cast holds because SetUp made the local network the active one. The overlay is fetched a
    // frame after Show, while the ad is still running.
    auto* ad = static_cast<LocalRewardedAd*>(placement.CurrentAd());
    ASSERT_NE(ad->Overlay(), nullptr);
    ad->Overlay()->Close();
    Frames(10);
    EXPECT_EQ(closed.order, "C");
    EXPECT_EQ(watched.order, "RC");
    // Still the one line from the watched ad: closing early sends no event.
    EXPECT_EQ(AnalyticsLines().size(), 1u);
}

// ---- analytics ------------------------------------------------------------------------------------

TEST_F(ServicesFrontsTest, LostBountyReportsStartThenFailFiveFramesAfterEachMoment) {
    auto* manager = engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    Frames(1);
    manager->HandleBountySetup(1, 0);
    // One frame short of the delay, so the bounty's start is not written yet; the next frame
    // writes it.
    Frames(4);
    EXPECT_EQ(AnalyticsLines().size(), 1u);  // the service's start only
    Frames(1);
    manager->HandleBountyComplete(1, 0, false);
    // Both results are reported in the same frame and come out in call order. The two numbers form
    // the name, as in Bounty_0_2, and the flag picks "Complete" or "Fail".
    manager->HandleBountyComplete(0, 2, true);
    Frames(5);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["progression"], "Bounty_1_0");
    EXPECT_EQ(lines[1]["status"], "Start");
    EXPECT_EQ(lines[2]["progression"], "Bounty_1_0");
    EXPECT_EQ(lines[2]["status"], "Fail");
    EXPECT_EQ(lines[3]["progression"], "Bounty_0_2");
    EXPECT_EQ(lines[3]["status"], "Complete");
}

// ---- the bug report -------------------------------------------------------------------------------

TEST_F(ServicesFrontsTest, BugReportMailIsEscapedAndSaysWhetherAnAccountIsSignedIn) {
    engine::Localization::AddLanguage("English", {{"report.subject", "Start-up & sign-in"}});
    std::string opened;
    engine::Application::SetUrlHandler([&](const std::string& url) {
        opened = url;
        return true;
    });
    Quillmoss::Backend::Login::LoginManager::AndroidLogin().GuestLogin({}, {});
    BugReportFromInspector::ReportBug("report.subject", "Line one\nä?=&");
    // The handler writes to a local string, so it is removed before the test ends.
    engine::Application::SetUrlHandler({});
    // Every reserved character must be escaped, or the "&" in the subject would end that field
    // early. The "ä" is two bytes in UTF-8 and becomes %C3%A4, and the line break becomes %0A. The
    // guest login made above still reads as "false".
    const std::string expected =
        "mailto:support@tuskvale.example?subject=Start-up%20%26%20sign-in%20-%20%20Tuskvale%20" +
        engine::Application::Version() + "%20&body=Line%20one%0A%C3%A4%3F%3D%26%0A%20Logged%20in%3A%20false";
    EXPECT_EQ(opened, expected);
    EXPECT_TRUE(Logged("Open URL: mailto:support@tuskvale.example"));
}

}  // namespace
