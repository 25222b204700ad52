#include <gtest/gtest.h>

#include "CinematicsFixture.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "tutorials/cinematics/CinematicsInputManager.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"
#include "ui/pointer/PointOverRectTransform.h"

namespace {

using engine::InputEvent;
using engine::SceneObject;

// A playing in-match cut scene under its touch input, with the game focus current.
class CinematicsInputTest : public testsupport::CutSceneRig<Cinematics::CinematicControllerBase> {
protected:
    void SetUp() override {
        CutSceneRig::SetUp();
        engine::SceneObject::Create("Input")->AddComponent<InputManager>();
        engine::SceneObject* o = engine::SceneObject::Create("Cut scene input");
        o->SetActive(false);
        ring = o->AddComponent<engine::Image>();
        input = o->AddComponent<Cinematics::CinematicsInputManager>();
        input->cinematics = controller;
        input->holdUI = ring;
        o->SetActive(true);
        Frames(1);
        InputManager::Select(InputHelper::GameFocus());
        Play();
        Frames(30);  // the first line types
    }
    // As the desktop reports a click: the mouse button and finger 0.
    static void Press(bool down) {
        InputEvent e;
        e.position = {400, 300};
        e.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        engine::Input::Inject(e);
        e.type = down ? InputEvent::Type::FingerDown : InputEvent::Type::FingerUp;
        engine::Input::Inject(e);
    }
    void Tap() {
        Press(true);
        Frames(2);
        Press(false);
        Frames(1);
    }
    engine::Image* ring = nullptr;
    Cinematics::CinematicsInputManager* input = nullptr;
};

TEST_F(CinematicsInputTest, TapsCloserThanTheCoolTimeAreIgnored) {
    ASSERT_TRUE(bubble->IsPlaying());
    Tap();  // completes the typing: the time moves to the first marker
    EXPECT_FALSE(bubble->IsPlaying());
    EXPECT_EQ(bubble->dialogueText->text, "first line");
    Frames(2);  // the marker pauses the cut scene
    ASSERT_TRUE(controller->IsPaused());
    Frames(6);  // the next tap ends 0.18 s after the first
    Tap();
    EXPECT_TRUE(controller->IsPaused());  // ignored
    Frames(3);                            // this one 0.28 s after it
    Tap();
    EXPECT_FALSE(controller->IsPaused());
}

TEST_F(CinematicsInputTest, HoldSkipsOnlyAfterASecondAndTheRingShowsAfterATenth) {
    Press(true);
    Frames(4);  // under a tenth of the hold: the ring stays empty
    EXPECT_EQ(ring->fillAmount, 0.0f);
    Frames(26);  // half a second
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.05f);
    Frames(24);  // 0.9 s, then released
    Press(false);
    Frames(2);
    EXPECT_EQ(ring->fillAmount, 0.0f);
    EXPECT_FALSE(darkScreen->IsShowing());
    EXPECT_TRUE(controller->IsPlaying());

    Press(true);
    Frames(64);
    EXPECT_TRUE(darkScreen->IsShowing());  // skipped through the fade
    Press(false);
    Frames(20);
    EXPECT_EQ(finished, 1);
}

TEST_F(CinematicsInputTest, InputIsIgnoredWithoutTheGameFocusOrOutsideThePlay) {
    // An accepted tap would move the time to the marker at 0.8 s.
    InputManager::Select(InputHelper::MenuFocus());
    Tap();
    EXPECT_LT(director->GetTime(), 0.7);
    InputManager::Select(InputHelper::GameFocus());
    controller->SetIsPlaying(false);
    Tap();
    EXPECT_LT(director->GetTime(), 0.7);
}

TEST_F(CinematicsInputTest, PressesOverTheExcludedRectangleAreIgnored) {
    // A button over the lower-left quarter of the screen, where the presses land.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rect = SceneObject::Create("Button", canvas)->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    auto* over = SceneObject::Create("Over")->AddComponent<Utilities::UI::PointOverRectTransform>();
    over->rt = rect;
    input->uiOver = over;
    Frames(1);
    Tap();
    EXPECT_LT(director->GetTime(), 0.7);
    rect->SetAnchors({0.5f, 0.5f}, {1, 1});  // moved away: the tap counts
    Frames(10);
    Tap();  // the line is typed by now: past the marker
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.9);
}

}  // namespace
