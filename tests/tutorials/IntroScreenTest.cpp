/*
 * Checks that a cut scene with an intro panel shows the panel first and plays only once the
 * panel's 2 s are over. SetUp hangs the panel on the rig's controller, and both panel events and
 * the cut scene's end go into one log, so their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CinematicsFixture.h"
#include "platform/ui/LocalizedLabel.h"
#include "tutorials/cinematics/CinematicWithIntro.h"
#include "tutorials/cinematics/IntroScreenController.h"

namespace {

// An in-match cut scene behind the level's intro panel.
class IntroScreenTest : public testsupport::CutSceneRig<Cinematics::CinematicWithIntro> {
protected:
    void SetUp() override {
        CutSceneRig::SetUp();
        engine::SceneObject* panel = engine::SceneObject::Create("Intro");
        intro = panel->AddComponent<Cinematics::IntroScreenController>();
        intro->anim = panel->AddComponent<engine::Animator>();
        intro->onStart.AddListener([this] { log.push_back("start"); });
        intro->onFinish.AddListener([this] { log.push_back("panel done"); });
        // The rig has already activated the controller, so the panel is attached late, but still
        // before Play needs it.
        controller->introScreen = intro;
    }
    Cinematics::IntroScreenController* intro = nullptr;
    std::vector<std::string> log;
};

TEST_F(IntroScreenTest, CutScenePlaysOnceTheIntroHasShownForItsDuration) {
    controller->Play([this] { log.push_back("cut scene done"); });
    // No frame has run yet, so the panel has to start within the call to Play.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(intro->anim->IsTriggerSet(intro->hash));
    EXPECT_FALSE(controller->IsPlaying());
    // 118 frames are about 1.97 s at 60 a second; the 3 frames below bring it to 121, about 2.02
    // s.
    Frames(118);
    EXPECT_FALSE(controller->IsPlaying());
    Frames(3);  // 2 s
    // "cut scene done" is missing because the cut scene has only just begun.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "panel done"}));
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_EQ(director->GetState(), engine::SequencePlayer::State::Playing);
}

}  // namespace
