/*
 * Plays the bounty match with an in-match tutorial and checks which step runs, what the player may
 * do during it and when the fight starts. SetUp wraps the normal bounty loader in one that brings
 * the tutorial along; Load starts the level and waits for the match, after which tests feed the
 * match input and read the running step by its id. The control type and earlier completions are
 * set before Load, because the first step is chosen while the match starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/input/GameInputManager.h"
#include "combat/input/PlayerInput.h"
#include "content/tutorials/TutorialsContent.h"
#include "match/MatchTestSupport.h"
#include "match/loading/GameLoaderOverrideInfo.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Files.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/runners/TutorialGameplayManager.h"
#include "tutorials/steps/TutorialUIBase.h"
#include "ui/UIAnimator.h"

namespace {

using Utilities::Tutorial::FeaturesManager;
using Utilities::Tutorial::TutorialBase;
using Utilities::Tutorial::TutorialGameplayManager;
using Utilities::Tutorial::TutorialUIBase;
using Strings = std::vector<std::string>;

// The bounty match with the in-match tutorial as its runner: the steps before the fight, driven by the
// match input as the player's touches and keys drive it.
class GameplayTutorialTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        auto loader = std::make_shared<GameLoaderOverrideInfo>();
        loader->toOverride = bounty->loader;
        loader->tutorial = content::kGameplayTutorialTemplate;
        level = std::make_shared<LevelInfo>();
        level->id = "bounty";
        level->loader.asset = loader;
    }

    static void CompletedEarlier(const Strings& ids) {
        for (const std::string& id : ids)
            FeaturesManager::Instance().Saver().CompleteTutorial(id, {}, {});
        Frames(1);
        // A completion that did not register is reported here and not later as a puzzling first
        // step.
        for (const std::string& id : ids)
            ASSERT_TRUE(FeaturesManager::Instance().Saver().Tutorials().contains(id));
    }

    // Loads the level and runs frames until the match has started (with or without steps), counting
    // its countdowns and fight starts from its creation on.
    GameManagerBounty& Load() {
        registry->LoadLevel(level);
        // The match appears some frames after the level is requested; 300 frames, or 5 s, bound
        // the wait.
        for (int i = 0; i < 300 && !GameManagerBounty::Instance(); ++i)
            Frames(1);
        GameManagerBounty& match = *GameManagerBounty::Instance();
        // Subscribed as soon as the instance exists and before the game has started, so that no
        // event is missed.
        match.OnGameStart.Subscribe(match, [this] { ++starts; });
        match.OnCountdownStart.Subscribe(match, [this](float) { ++countdowns; });
        match.OnFightStart.Subscribe(match, [this] { ++fights; });
        for (int i = 0; i < 300 && starts == 0; ++i)
            Frames(1);
        // EXPECT is needed here: ASSERT works only in functions that return void, and this one
        // returns the match.
        EXPECT_EQ(starts, 1);
        return match;
    }
    static TutorialGameplayManager* Runner() {
        GameManagerBase* match = GameManagerBase::InstanceBase();
        // Null when there is no match, when its tutorial is gone and when it is of another type;
        // Running turns each of these into an empty id.
        return match ? dynamic_cast<TutorialGameplayManager*>(match->m_tutorial.Get()) : nullptr;
    }
    static std::string Running() {
        TutorialGameplayManager* runner = Runner();
        return runner && runner->CurrentTutorial ? runner->CurrentTutorial->id : "";
    }
    static PlayerInput& Hands(GameManagerBounty& match) { return *match.Player->GetComponent<PlayerInput>(); }

    std::shared_ptr<LevelInfo> level;
    int starts = 0;
    int countdowns = 0;
    int fights = 0;
};

TEST_F(GameplayTutorialTest, TapControlHopsUpThenDownThenShootsBeforeTheFight) {
    UserInfo::SetTouchMovementType(TouchMovementType::Tap);
    GameManagerBounty& match = Load();
    EXPECT_EQ(Running(), "move_up");
    ASSERT_TRUE(match.CurrentEnemy);
    EXPECT_FALSE(match.CurrentEnemy->Enabled()) << "the enemy stands still during the steps";
    EXPECT_FALSE(Hands(match).CanShoot);
    GameInputManager& input = *GameInputManager::Instance();

    // The wrong hop comes first: a step that took just any input would already have moved on to
    // move_down.
    input.Down({0, 0});
    EXPECT_EQ(Running(), "move_up") << "the up step waits for a hop up";
    input.Up({0, 0});
    EXPECT_EQ(Running(), "move_down");
    EXPECT_FALSE(Hands(match).CanShoot) << "no shooting before the shooting step";
    input.Down({0, 0});
    EXPECT_EQ(Running(), "shoot");
    EXPECT_TRUE(Hands(match).CanShoot);
    EXPECT_EQ(fights, 0);

    // Raises the shoot event directly. No frame runs before the checks, so the step has to
    // complete and the fight has to start within this call.
    input.OnShoot.Invoke({900, 500}, 0.0f);
    EXPECT_EQ(fights, 1) << "the fight starts as the last step completes";
    EXPECT_EQ(countdowns, 0) << "no countdown after the steps";
    EXPECT_TRUE(match.CurrentEnemy->Enabled());
    EXPECT_GE(match.startTime, 0.0f);
    // The swipe step "move" is absent, since tap control never ran it.
    EXPECT_EQ(FeaturesManager::Instance().Saver().Tutorials(),
              (std::set<std::string>{"move_up", "move_down", "shoot"}));
}

// A disk that refuses the completion leaves the step running with its hint up, and the next hop tries again.
TEST_F(GameplayTutorialTest, AHopWhoseCompletionCannotBeSavedCanBeMadeAgain) {
    UserInfo::SetTouchMovementType(TouchMovementType::Tap);
    Load();
    GameInputManager& input = *GameInputManager::Instance();
    TutorialBase& up = *Runner()->CurrentTutorial;
    // Every write fails until the fault is lifted right after the hop, so only the saving of this
    // completion is refused.
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    input.Up({0, 0});
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(Running(), "move_up");
    Frames(30);
    // `up` was taken before the refused hop, so this looks at the same step object. The cast is
    // unchecked and holds only while that step derives from TutorialUIBase.
    EXPECT_TRUE(static_cast<TutorialUIBase&>(up).anim->Showing()) << "the hint is back";

    input.Up({0, 0});
    EXPECT_EQ(Running(), "move_down");
}

// One row of the table: `completed` is saved before the match loads, `first` is the id of the step
// expected to run then.
struct FirstStep {
    const char* name;
    TouchMovementType control;
    Strings completed;
    std::string first;
    bool canShoot;  // at the first step
};

class FirstStepTest : public GameplayTutorialTest, public testing::WithParamInterface<FirstStep> {};

TEST_P(FirstStepTest, TheFirstStepFollowsTheControlAndWhatWasCompletedBefore) {
    const FirstStep& row = GetParam();
    UserInfo::SetTouchMovementType(row.control);
    CompletedEarlier(row.completed);
    GameManagerBounty& match = Load();
    EXPECT_EQ(Running(), row.first);
    EXPECT_EQ(Hands(match).CanShoot, row.canShoot) << "shooting waits for the shooting step";
    // Neither count can be negative, so a sum of 0 proves that no countdown and no fight began
    // while a step is running.
    EXPECT_EQ(countdowns + fights, 0);
}

// The last row shows that each control has movement steps of its own: "move" done by swiping does
// not count for tapping. The row names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, FirstStepTest,
    testing::Values(FirstStep{"TapFresh", TouchMovementType::Tap, {}, "move_up", false},
                    FirstStep{"TapHopUpDone", TouchMovementType::Tap, {"move_up"}, "move_down", false},
                    FirstStep{"SwipeFresh", TouchMovementType::Swipe, {}, "move", false},
                    FirstStep{"SwipeDone", TouchMovementType::Swipe, {"move"}, "shoot", true},
                    FirstStep{"TapWithOnlyTheSwipeDone", TouchMovementType::Tap, {"move"}, "move_up", false}),
    [](const testing::TestParamInfo<FirstStep>& info) { return std::string(info.param.name); });

TEST_F(GameplayTutorialTest, WithEveryStepDoneTheMatchCountsDownAsUsual) {
    // Lists the movement steps of both controls, so the result does not depend on which control is
    // set.
    CompletedEarlier({"move_up", "move_down", "move", "shoot"});
    GameManagerBounty& match = Load();
    EXPECT_EQ(countdowns, 1);
    // Taken before the frame that removes the runner; a search afterwards could not tell a removed
    // object from one that was never there.
    engine::Ref<engine::SceneObject> tutorial(Root()->FindChild("Tutorial"));
    Frames(1);
    EXPECT_FALSE(tutorial) << "the runner with nothing to run is gone";
    EXPECT_TRUE(Hands(match).CanShoot);
    // Allows the countdown up to 120 frames, or 2 s, and stops as soon as the fight starts.
    for (int i = 0; i < 120 && fights == 0; ++i)
        Frames(1);
    EXPECT_EQ(fights, 1);
    EXPECT_TRUE(match.CurrentEnemy->Enabled());
}

}  // namespace
