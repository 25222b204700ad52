// The match's touch input driven by injected finger paths, as the back end delivers them: swipes and
// taps in both control modes, several fingers, fingers that start on the UI or are cancelled, and the
// focus rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameMain.h"
#include "combat/input/ControlSetting.h"
#include "combat/input/GameInputManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

namespace {

using engine::Input;
using engine::InputEvent;

struct Counts {
    int up = 0, down = 0, shoot = 0;
};

class GameInputTest : public testsupport::EngineTest {
protected:
    void Start(TouchMovementType mode) {
        game::RegisterContent();
        ControlSetting::Store(mode);
        engine::Templates::Instantiate("Game Input");
        input_ = GameInputManager::Instance();
        ASSERT_NE(input_, nullptr);
        InputHelper::Select(input_);
        input_->OnUp.Subscribe([this](glm::vec2 p, float) {
            ++counts_.up;
            upPositions_.push_back(p);
        });
        input_->OnDown.Subscribe([this](glm::vec2, float) { ++counts_.down; });
        input_->OnShoot.Subscribe([this](glm::vec2, float) { ++counts_.shoot; });
        Frames(1);  // the first tick reads the stored control mode
    }

    // A point of the screen by fractions of its size.
    static glm::vec2 At(float x, float y) {
        return {x * static_cast<float>(engine::Screen::Width()),
                y * static_cast<float>(engine::Screen::Height())};
    }

    static void Inject(InputEvent::Type type, int finger, glm::vec2 position) {
        InputEvent e;
        e.type = type;
        e.fingerId = finger;
        e.position = position;
        Input::Inject(e);
    }

    // A finger pressed at `from`, moved to `to` over `seconds` and lifted there.
    void Stroke(glm::vec2 from, glm::vec2 to, float seconds, int finger = 0) {
        Inject(InputEvent::Type::FingerDown, finger, from);
        Frames(1);
        const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
        for (int i = 1; i <= steps; ++i) {
            Inject(InputEvent::Type::FingerMove, finger,
                   from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Inject(InputEvent::Type::FingerUp, finger, to);
        Frames(1);
    }

    // A stroke of `pixels` at `degrees` from straight up (positive: towards +x).
    static glm::vec2 Towards(glm::vec2 from, float degrees, float pixels) {
        const float r = glm::radians(degrees);
        return from + glm::vec2(std::sin(r), std::cos(r)) * pixels;
    }

    GameInputManager* input_ = nullptr;
    Counts counts_;
    std::vector<glm::vec2> upPositions_;
};

struct StrokeCase {
    const char* name;
    TouchMovementType mode;
    glm::vec2 start;  // fractions of the screen
    float degrees;    // from straight up
    float pixels;
    float seconds;
    Counts expected;
};

TEST_F(GameInputTest, StrokesBecomeHopsAndShotsByModeAreaAngleAndDuration) {
    using M = TouchMovementType;
    const glm::vec2 move{0.15f, 0.5f}, moveTop{0.15f, 0.75f}, moveBottom{0.15f, 0.25f}, shoot{0.7f, 0.5f};
    const StrokeCase cases[] = {
        {"swipe up in the move area", M::Swipe, move, 0, 200, 0.2f, {1, 0, 0}},
        {"swipe down", M::Swipe, move, 180, 200, 0.2f, {0, 1, 0}},
        {"45 degrees still counts", M::Swipe, move, 45, 200, 0.2f, {1, 0, 0}},
        {"70 degrees does not", M::Swipe, move, 70, 200, 0.2f, {0, 0, 0}},
        {"a tap is no swipe", M::Swipe, move, 0, 0, 0.0f, {0, 0, 0}},
        {"held over a second", M::Swipe, move, 0, 200, 1.2f, {0, 0, 0}},
        {"a swipe from the shoot area only fires", M::Swipe, shoot, 0, 200, 0.2f, {0, 0, 1}},
        {"swipe mode ignores the tap areas", M::Swipe, moveTop, 0, 0, 0.0f, {0, 0, 0}},
        {"tap on the upper move area", M::Tap, moveTop, 0, 0, 0.0f, {1, 0, 0}},
        {"tap on the lower move area", M::Tap, moveBottom, 0, 0, 0.0f, {0, 1, 0}},
        {"tap in the shoot area", M::Tap, shoot, 0, 0, 0.0f, {0, 0, 1}},
        {"tap mode ignores swipes", M::Tap, moveBottom, 0, 200, 0.2f, {0, 1, 0}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        counts_ = {};
        upPositions_.clear();
        Start(c.mode);
        const glm::vec2 from = At(c.start.x, c.start.y);
        Stroke(from, Towards(from, c.degrees, c.pixels), c.seconds);
        EXPECT_EQ(counts_.up, c.expected.up);
        EXPECT_EQ(counts_.down, c.expected.down);
        EXPECT_EQ(counts_.shoot, c.expected.shoot);
        if (c.mode == M::Tap && counts_.up == 1) {
            EXPECT_EQ(upPositions_[0], from);  // a tap hop carries the touch's position
        } else if (counts_.up == 1) {
            EXPECT_EQ(upPositions_[0], glm::vec2(-1, -1));
        }
    }
}

TEST_F(GameInputTest, TheFirstFingerInTheShootAreaIsFollowedASecondOnlyFires) {
    Start(TouchMovementType::Tap);
    Inject(InputEvent::Type::FingerDown, 0, At(0.6f, 0.5f));
    Frames(1);
    EXPECT_TRUE(input_->Shooting);
    Inject(InputEvent::Type::FingerDown, 1, At(0.8f, 0.3f));
    Frames(1);
    EXPECT_EQ(counts_.shoot, 2);
    EXPECT_EQ(input_->ShootingFingerId(), 0);
    EXPECT_EQ(input_->ShootingPosition, At(0.6f, 0.5f));

    // Sliding out of the area stops the fire but not the following; coming back resumes it.
    Inject(InputEvent::Type::FingerMove, 0, At(0.1f, 0.5f));
    Frames(1);
    EXPECT_FALSE(input_->Shooting);
    EXPECT_TRUE(input_->IsShootingFingerTracked());
    Inject(InputEvent::Type::FingerMove, 0, At(0.9f, 0.9f));
    Frames(1);
    EXPECT_TRUE(input_->Shooting);
    EXPECT_EQ(input_->ShootingPosition, At(0.9f, 0.9f));

    // Lifting the second finger changes nothing; lifting the first ends the following.
    Inject(InputEvent::Type::FingerUp, 1, At(0.8f, 0.3f));
    Frames(1);
    EXPECT_TRUE(input_->Shooting);
    Inject(InputEvent::Type::FingerUp, 0, At(0.9f, 0.9f));
    Frames(1);
    EXPECT_FALSE(input_->Shooting);
    EXPECT_EQ(input_->ShootingFingerId(), -1);
    EXPECT_EQ(counts_.up + counts_.down, 0);
}

TEST_F(GameInputTest, ACancelledTouchEndsWithoutAHopAndStopsTheFire) {
    Start(TouchMovementType::Swipe);
    // A swipe up in the move area that the window loses before the finger lifts.
    Inject(InputEvent::Type::FingerDown, 0, At(0.15f, 0.4f));
    Frames(1);
    Inject(InputEvent::Type::FingerMove, 0, At(0.15f, 0.8f));
    Frames(1);
    Inject(InputEvent::Type::FingerCancel, 0, {});
    Frames(1);
    // A held shot cancelled the same way.
    Inject(InputEvent::Type::FingerDown, 1, At(0.7f, 0.5f));
    Frames(1);
    ASSERT_TRUE(input_->Shooting);
    Inject(InputEvent::Type::FingerCancel, 1, {});
    Frames(1);
    EXPECT_FALSE(input_->Shooting);
    EXPECT_EQ(counts_.up, 0);
    EXPECT_EQ(counts_.shoot, 1);  // only the press itself fired
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(GameInputTest, ATouchThatStartsOnAButtonBelongsToTheUi) {
    Start(TouchMovementType::Swipe);
    // An on-screen button over the top of the move area and one over the shoot area.
    auto* canvasObject = engine::SceneObject::Create("HUD");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::EventSystem>();
    for (glm::vec2 anchor : {glm::vec2(0.15f, 0.5f), glm::vec2(0.7f, 0.5f)}) {
        auto* button = engine::SceneObject::Create("Button", canvasObject);
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta({120, 120});
        button->AddComponent<engine::Image>();
    }
    Frames(2);
    Stroke(At(0.15f, 0.5f), At(0.15f, 0.9f), 0.2f);  // would be a swipe up
    Stroke(At(0.7f, 0.5f), At(0.7f, 0.5f), 0.0f);    // would be a shot
    EXPECT_EQ(counts_.up, 0);
    EXPECT_EQ(counts_.shoot, 0);
    EXPECT_FALSE(input_->IsShootingFingerTracked());
    // Beside the buttons the input works as ever.
    Stroke(At(0.15f, 0.2f), At(0.15f, 0.45f), 0.2f);
    EXPECT_EQ(counts_.up, 1);
}

TEST_F(GameInputTest, OtherFocusGroupsGetNothingAndKeysHopOnlyWithTheFocus) {
    Start(TouchMovementType::Tap);
    InputManager::Select(std::optional<std::string>(InputHelper::PauseFocus()));
    Stroke(At(0.15f, 0.75f), At(0.15f, 0.75f), 0.0f);
    Stroke(At(0.7f, 0.5f), At(0.7f, 0.5f), 0.0f);
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.key = engine::Key::W;
    Input::Inject(key);
    Frames(1);
    EXPECT_EQ(counts_.up + counts_.down + counts_.shoot, 0);

    InputHelper::Select(input_);
    key.type = InputEvent::Type::KeyUp;
    Input::Inject(key);
    Frames(1);
    key.type = InputEvent::Type::KeyDown;
    Input::Inject(key);
    key.key = engine::Key::S;
    Input::Inject(key);
    Frames(1);
    EXPECT_EQ(counts_.up, 1);
    EXPECT_EQ(counts_.down, 1);
    EXPECT_EQ(upPositions_.back(), glm::vec2(-1, -1));
}

TEST_F(GameInputTest, AnInputGoneMidSwipeRaisesNothingAndASecondInstanceRemovesItself) {
    Start(TouchMovementType::Swipe);
    engine::Templates::Instantiate("Game Input");
    Frames(1);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<GameInputManager>().size(), 1u);
    Inject(InputEvent::Type::FingerDown, 0, At(0.15f, 0.4f));
    Frames(1);
    engine::Engine::Destroy(&input_->Owner());
    Frames(1);
    EXPECT_EQ(GameInputManager::Instance(), nullptr);
    Inject(InputEvent::Type::FingerUp, 0, At(0.15f, 0.9f));
    Frames(1);
    EXPECT_EQ(counts_.up, 0);
}

}  // namespace
