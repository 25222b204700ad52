/*
 * Runs a tutorial step over a plain 2 s sequence and checks how the step subscribes, completes
 * with its cut scene, or removes itself when its id is already saved as completed. MakeStep wires
 * everything on an inactive object and then activates it. The tests let a few frames pass for the
 * set-up, call StartTutorial where the step should run, and watch the mode and the step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "persistence/SaversTest.h"
#include "platform/core/SceneObject.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/ui/Button.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/cinematics/CinematicsTutorial.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"

namespace {

using engine::SceneObject;
using Utilities::Tutorial::FeaturesManager;

// The smallest tutorial cut-scene step: it counts its subscriptions.
class CountingTutorial : public Utilities::Tutorial::CinematicsTutorial {
public:
    int subscribed = 0, unsubscribed = 0;

protected:
    void SubscribeToEvents() override { ++subscribed; }
    void UnsubscribeFromEvents() override { ++unsubscribed; }
};

// A step over a 2 s cut scene without lines.
class CinematicsTutorialTest : public testsavers::SaversTest {
protected:
    CountingTutorial* MakeStep() {
        SceneObject* o = SceneObject::Create("Tutorial");
        o->SetActive(false);
        auto* director = o->AddComponent<engine::SequencePlayer>();
        auto sequence = std::make_shared<engine::SequenceAsset>();
        sequence->duration = 2.0;
        director->playableAsset = sequence;
        mode = o->AddComponent<Cinematics::CinematicsTutorialMode>();
        mode->director = director;
        button = SceneObject::Create("Continue", o)->AddComponent<engine::Button>();
        auto* step = o->AddComponent<CountingTutorial>();
        // Completions are saved under this id, so the test that completes the step beforehand has
        // to use the same string.
        step->id = "tutorial.cut";
        step->cinematics = mode;
        step->continueBtn = button;
        o->SetActive(true);
        return step;
    }
    Cinematics::CinematicsTutorialMode* mode = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(CinematicsTutorialTest, SetsUpPlaysAndCompletesWhenTheCutSceneEnds) {
    // A Ref turns false once its object is destroyed, which the last check needs; a plain pointer
    // would be left dangling.
    engine::Ref<CountingTutorial> step = MakeStep();
    Frames(2);
    EXPECT_TRUE(step->hasEvents);
    EXPECT_EQ(step->subscribed, 1);
    step->StartTutorial();
    Frames(30);
    // The sequence has no markers, so the test pauses it itself to give the button something to
    // resume.
    mode->Pause();
    button->onClick.Invoke();  // the continue button reads on: the paused cut scene resumes
    EXPECT_FALSE(mode->IsPaused());
    EXPECT_FALSE(step->IsCompleted());
    // With the 30 frames before the pause this makes 130, over the 120 that 2 s take at 60 frames
    // a second.
    Frames(100);
    EXPECT_TRUE(step->IsCompleted());
    engine::Engine::Destroy(&step->Owner());
    Frames(1);
    EXPECT_FALSE(step);
}

TEST_F(CinematicsTutorialTest, StepCompletedEarlierRemovesItselfUnsetUp) {
    // Saved before the step exists, so that its set-up already finds the id.
    FeaturesManager::Instance().Saver().CompleteTutorial("tutorial.cut", {}, {});
    engine::Ref<CountingTutorial> step = MakeStep();
    Frames(3);
    EXPECT_FALSE(step);
}

TEST_F(CinematicsTutorialTest, WithoutCompleteOnFinishTheEndLeavesItOpen) {
    CountingTutorial* step = MakeStep();
    step->completeOnFinish = false;
    Frames(2);
    step->StartTutorial();
    // 150 frames are 2.5 s, past the end at 2 s, so the step had its chance to complete.
    Frames(150);
    EXPECT_FALSE(mode->IsPlaying());
    EXPECT_FALSE(step->IsCompleted());
}

}  // namespace
