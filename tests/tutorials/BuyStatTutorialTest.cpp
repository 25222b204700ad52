/*
 * Checks that the step completes once, at the first level bought of either health or damage, and
 * stops listening to both stats when it completes or is destroyed. The fixture installs the test
 * stats before it creates the step and counts completions through the step's own event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "progression/ProgressionTest.h"
#include "progression/TestStats.h"
#include "progression/money/UserMoneyManagement.h"
#include "tutorials/runners/DefaultTutorialManager.h"
#include "tutorials/steps/BuyStatTutorial.h"

namespace {

using Utilities::Tutorial::BuyStatTutorial;

class BuyStatTutorialTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        UserInfo::MoneyManagement()->SetMoney(1000, {}, {});
        stats = testprogression::InstallTestStats();
        // The id and the subscriber are set inside the build bracket, so both are in place before
        // the first frame runs.
        engine::Engine::BeginBuild();
        step = engine::SceneObject::Create("Buy Stat")->AddComponent<BuyStatTutorial>();
        step->id = "buy_stat";
        step->OnComplete.Subscribe([this] { ++completions; });
        engine::Engine::EndBuild();
        Frames(1);
    }
    void TearDown() override {
        // The instance is process-wide, so it is cleared here to keep this test's stats from
        // reaching the next one.
        Stats::PlayerStats::SetInstance(nullptr);
        ProgressionTest::TearDown();
    }

    std::shared_ptr<Stats::PlayerStats> stats;
    BuyStatTutorial* step = nullptr;
    int completions = 0;
};

TEST_F(BuyStatTutorialTest, TheFirstLevelOfEitherStatCompletesTheStepOnce) {
    // The same step runs twice, so the damage round also shows that a completed step can be
    // started again.
    for (const bool health : {true, false}) {
        completions = 0;
        step->StartTutorial();
        EXPECT_TRUE(step->hasEvents);
        auto buy = [&] {
            if (health)
                stats->health->PurchaseNextLevel({}, {});
            else
                stats->damage->PurchaseNextLevel({}, {});
        };
        buy();
        // The second purchase comes after completion and must not raise the count to 2.
        buy();
        EXPECT_EQ(completions, 1) << (health ? "health" : "damage");
        EXPECT_FALSE(step->hasEvents);
        EXPECT_TRUE(step->IsCompleted());
        // The counts are unsigned, so a sum of 0 means that neither stat has a listener left.
        EXPECT_EQ(stats->health->OnLevelChange.Count() + stats->damage->OnLevelChange.Count(), 0u)
            << "both stats are let go";
    }
}

TEST_F(BuyStatTutorialTest, AStepRemovedWhileListeningLetsTheStatsGo) {
    step->StartTutorial();
    engine::Engine::Destroy(step->Owner());
    // The frame lets the removal take effect before the purchase, which must then find no
    // listener.
    Frames(1);
    stats->health->PurchaseNextLevel({}, {});
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(stats->health->OnLevelChange.Count(), 0u);
}

}  // namespace
