#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CinematicsFixture.h"
#include "platform/core/Engine.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"

namespace {

using engine::SequencePlayer;

using InMatch = testsupport::CutSceneRig<Cinematics::CinematicControllerBase>;
using Tutorial = testsupport::CutSceneRig<Cinematics::CinematicsTutorialMode>;

TEST_F(InMatch, DialogueMarkerPausesAndATapResumesWithoutAJump) {
    Play();
    RunToPause();
    const double pausedAt = director->GetTime();
    EXPECT_GE(pausedAt, 0.8);
    EXPECT_LT(pausedAt, 0.85);
    EXPECT_EQ(director->GetState(), SequencePlayer::State::Paused);
    EXPECT_EQ(bubble->dialogueText->text, "first line");  // the bubble keeps its line while waiting
    controller->SkipDialogue();
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_EQ(director->GetState(), SequencePlayer::State::Playing);
    EXPECT_DOUBLE_EQ(director->GetTime(), pausedAt);
}

TEST_F(InMatch, TapWhileTypingCompletesTheLineAndMovesToItsMarker) {
    Play();
    Frames(20);  // 0.3 s in: the line types (it opened 0.25 s after its start)
    ASSERT_TRUE(bubble->IsPlaying());
    controller->SkipDialogue();
    EXPECT_EQ(bubble->dialogueText->text, "first line");
    EXPECT_FALSE(bubble->IsPlaying());
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.8);
    // No resume was scheduled: the marker reached next pauses the cut scene and it stays paused.
    Frames(2);
    EXPECT_TRUE(controller->IsPaused());
    Frames(30);
    EXPECT_TRUE(controller->IsPaused());
}

TEST_F(InMatch, TapWhileNothingTypesStepsPastTheNextMarkerAndResumesLater) {
    Play();
    RunToPause();
    controller->SkipDialogue();  // resumes
    ASSERT_FALSE(bubble->IsPlaying());
    controller->SkipDialogue();
    EXPECT_DOUBLE_EQ(director->GetTime(), 1.9);
    EXPECT_FALSE(controller->IsPaused());
    // Paused meanwhile, it is resumed 0.1 s later.
    controller->Pause();
    Frames(5);
    EXPECT_TRUE(controller->IsPaused());
    Frames(2);
    EXPECT_FALSE(controller->IsPaused());
}

TEST_F(InMatch, MarkerAtTheCurrentTimeCountsAsTheNext) {
    Play();
    Frames(1);
    director->SetTime(0.8);
    Frames(1);
    bubble->SkipAnimation();
    controller->SkipDialogue();
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.9);
    // With no marker ahead the time moves to the end (and past it when nothing types).
    director->SetTime(2.5);
    controller->SkipDialogue();
    EXPECT_DOUBLE_EQ(director->GetTime(), 3.1);
}

TEST_F(InMatch, SkipAllDarkensThenEndsAndTheFinishRunsAtTheStop) {
    Play();
    Frames(10);
    controller->SkipAll();
    EXPECT_TRUE(darkScreen->IsShowing());
    int frames = 0;
    while (director->GetTime() < 3.0 && frames < 60) {
        Frames(1);
        ++frames;
    }
    // Dark after 0.15 s: the time is at the end then, and the cut scene stops in the next frame.
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 10);
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(darkAtFinish);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(darkScreen->IsShowing());
    Frames(50);  // the fade ends 1 s after it began
    EXPECT_FALSE(darkScreen->IsShowing());
    EXPECT_EQ(finished, 1);
}

TEST_F(InMatch, EndingByItselfRunsTheFinishUnderTheDarkScreen) {
    controller->Play([this] { ++finished; });
    director->SetTime(2.9);
    Frames(1);
    director->SetTime(3.0);  // past the markers: nothing pauses it
    Frames(1);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(darkScreen->IsShowing());
    EXPECT_EQ(finished, 0);
    Frames(8);
    EXPECT_EQ(finished, 0);
    Frames(2);  // 0.15 s after the end
    EXPECT_EQ(finished, 1);
}

TEST_F(InMatch, InactiveDarkScreenNeverCallsTheFinish) {
    darkScreen->Owner().SetActive(false);
    Play();
    director->SetTime(3.0);
    Frames(2);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(darkScreen->IsShowing());
    Frames(120);
    EXPECT_EQ(finished, 0);
}

TEST_F(InMatch, DarkScreenSitsOnTopAndGoesWithItsCutScene) {
    EXPECT_EQ(darkScreen->Owner().Parent(), nullptr);
    engine::Ref<Cinematics::CinematicDarkScreenEnd> dark = darkScreen;
    engine::Engine::Destroy(&controller->Owner());
    Frames(2);
    EXPECT_FALSE(dark);
}

TEST_F(Tutorial, MarkersAreSortedAndSkipAllEndsWithoutAFade) {
    director->playableAsset->markers = {{2.0, dialogue}, {1.0, dialogue}};
    engine::SceneObject* o = &controller->Owner();
    // A fresh controller reads the markers at its first tick.
    auto* fresh = o->AddComponent<Cinematics::CinematicsTutorialMode>();
    fresh->director = director;
    fresh->sequenceAsset = director->playableAsset;
    Frames(1);
    EXPECT_EQ(fresh->markers, (std::vector<double>{1.0, 2.0}));
    int raised = 0;
    controller->onFinish.AddListener([&] { ++raised; });
    Play();
    Frames(10);
    controller->SkipAll();
    EXPECT_FALSE(darkScreen->IsShowing());
    EXPECT_DOUBLE_EQ(director->GetTime(), 3.0);
    Frames(8);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(controller->TmpOnStop());
    // Played again without a callback: only the event.
    controller->Play(nullptr);
    director->SetTime(3.0);
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(raised, 2);
}

TEST_F(Tutorial, TapWhileTypingUsesTheSortedMarkers) {
    Play();
    Frames(20);
    ASSERT_TRUE(bubble->IsPlaying());
    controller->SkipDialogue();
    EXPECT_EQ(bubble->dialogueText->text, "first line");
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.8);
}

}  // namespace
