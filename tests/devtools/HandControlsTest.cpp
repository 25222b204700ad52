// A duel tool played by hand: a press on the match HUD's pause button pauses the duel and fires no
// shot, as in the game's own match, and leaving the match from the pause menu ends the duel.
#include <gtest/gtest.h>

#include "GameMain.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "devtools/Duel.h"
#include "devtools/DuelReferee.h"
#include "match/pause/PauseMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

class HandControlsTest : public testsupport::EngineTest {
protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Frame(1.0 / 60.0);
    }
    // Taps the middle of the button, found as the midpoint of two opposite corners: (100, 40) and
    // (180, 80) give (140, 60). The 20 frames after the release leave time for the button's action
    // to show.
    static void Press(const engine::Button& button) {
        const auto c = button.Owner().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
        Finger(engine::InputEvent::Type::FingerDown, centre);
        // Down and up are a frame apart, so the game sees the finger held for a frame before it
        // lifts.
        Frames(1);
        Finger(engine::InputEvent::Type::FingerUp, centre);
        Frames(20);
    }
    // Down and up share finger id 0, which makes them one touch. The event is only injected here;
    // the caller has to run a frame for the game to act on it.
    static void Finger(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.fingerId = 0;
        e.position = at;
        engine::Input::Inject(e);
    }
    // A duel played by hand in the given mode, its fight on and the pause button shown.
    static devtools::DuelReferee& Fight(TouchMovementType mode) {
        game::RegisterContent();
        devtools::DuelConfig config;
        config.seed = 1;
        config.playerControls = mode;
        // Held as a Ref because the frames below may destroy the referee, and the loop and the
        // check can then notice it.
        engine::Ref<devtools::DuelReferee> referee = &devtools::Duel::Build(config);
        for (int i = 0; i < 200 && referee && !referee->FightStarted(); ++i)
            Frames(1);
        // An EXPECT and not an ASSERT, because ASSERT macros work only in functions that return
        // void. A failure is reported here, but the function still goes on to its return.
        EXPECT_TRUE(referee && referee->FightStarted());
        Frames(40);  // the pause button's show
        return *referee;
    }
};

TEST_F(HandControlsTest, APressOnThePauseButtonPausesTheDuelAndFiresNoShot) {
    // Each control mode gets a duel of its own, since either way of reading a touch could turn the
    // press on the button into a shot.
    for (TouchMovementType mode : {TouchMovementType::Tap, TouchMovementType::Swipe}) {
        SCOPED_TRACE(mode == TouchMovementType::Tap ? "tap" : "swipe");
        devtools::DuelReferee& referee = Fight(mode);
        auto* pause = engine::Engine::FindObjectOfType<PauseMenu>();
        ASSERT_TRUE(pause && pause->pauseButton);
        WeaponBase* weapon = referee.Character(devtools::DuelSide::Left)->Weapon();
        ASSERT_TRUE(weapon);
        int shots = 0;
        // Subscribed before the press, so a shot on any of the press's 21 frames is counted.
        weapon->OnShoot.Subscribe(referee.Owner(), [&](int32_t, int32_t) { ++shots; });
        Press(*pause->pauseButton);
        EXPECT_EQ(shots, 0);
        EXPECT_TRUE(pause->IsShowing());
        // Clears this mode's duel before the next Fight builds another, while the counter that the
        // handler refers to is still in scope.
        engine::Engine::Reset();
    }
}

TEST_F(HandControlsTest, LeavingTheMatchFromThePauseMenuEndsTheDuelWithoutAWinner) {
    // Kept as a Ref, not a plain reference, because leaving the match might take the referee away;
    // the assertion after the loop checks that it is still there to be asked for its result.
    engine::Ref<devtools::DuelReferee> referee = &Fight(TouchMovementType::Tap);
    auto* pause = engine::Engine::FindObjectOfType<PauseMenu>();
    ASSERT_TRUE(pause && pause->pauseButton && pause->cancelButton);
    Press(*pause->pauseButton);
    ASSERT_TRUE(pause->IsShowing());
    Press(*pause->cancelButton);
    // Gives the duel up to 120 frames, 2 seconds of game time, to end.
    for (int i = 0; i < 120 && referee && !referee->IsOver(); ++i)
        Frames(1);
    ASSERT_TRUE(referee);
    EXPECT_TRUE(referee->IsOver());
    EXPECT_EQ(referee->Result().winner, devtools::DuelSide::None);
    EXPECT_TRUE(referee->Result().left) << "told apart from a duel that reached the time limit";
}

}  // namespace
