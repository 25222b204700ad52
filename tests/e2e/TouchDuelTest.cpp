// A duel against the standard enemy played only through the touch input, as a person with a mouse
// would: taps on the enemy fire at it, and the character hops by a tap on the move area or a swipe
// there, in each control mode. The person's side hops, shoots and hits until the duel ends.
#include <gtest/gtest.h>

#include "GameMain.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "devtools/Duel.h"
#include "devtools/DuelReferee.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class TouchDuelTest : public testsupport::EngineTest {};

void Finger(engine::InputEvent::Type type, glm::vec2 at) {
    engine::InputEvent e;
    e.type = type;
    e.fingerId = 0;
    e.position = at;
    engine::Input::Inject(e);
}

TEST_F(TouchDuelTest, APersonHopsShootsAndHitsByTouchAloneInBothModes) {
    for (TouchMovementType mode : {TouchMovementType::Tap, TouchMovementType::Swipe}) {
        SCOPED_TRACE(mode == TouchMovementType::Tap ? "tap" : "swipe");
        game::RegisterContent();
        devtools::DuelConfig config;
        config.seed = 5;
        config.weapons = {"Pistol", "Pistol"};
        config.playerControls = mode;
        engine::Ref<devtools::DuelReferee> referee = &devtools::Duel::Build(config);
        const float w = static_cast<float>(engine::Screen::Width()),
                    h = static_cast<float>(engine::Screen::Height());
        int64_t frame = 0;
        int hops = 0;
        bool watching = false;
        while (referee && !referee->IsOver() && frame < 60 * 90) {
            PlayerController* enemy = referee->Character(devtools::DuelSide::Right);
            if (PlayerController* me = referee->Character(devtools::DuelSide::Left); me && !watching) {
                watching = true;
                me->OnUp.Subscribe([&] { ++hops; });
                me->OnDown.Subscribe([&] { ++hops; });
            }
            const int64_t step = frame % 120;
            if (enemy && referee->FightStarted()) {
                if (step % 20 == 0) {  // a tap on the enemy's head
                    const glm::vec3 head = enemy->Owner().Position() + glm::vec3(0, -0.2f, 0);
                    Finger(engine::InputEvent::Type::FingerDown,
                           engine::Camera::Main()->WorldToScreenPoint(head));
                } else if (step % 20 == 1) {
                    Finger(engine::InputEvent::Type::FingerUp,
                           engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}));
                } else if (step == 50) {  // now and then a hop, up or down by turns
                    const bool up = (frame / 120) % 2 == 0;
                    const glm::vec2 at(0.15f * w,
                                       (mode == TouchMovementType::Tap ? (up ? 0.75f : 0.25f) : 0.5f) * h);
                    Finger(engine::InputEvent::Type::FingerDown, at);
                } else if (step == 52) {
                    const bool up = (frame / 120) % 2 == 0;
                    const glm::vec2 to(
                        0.15f * w,
                        (mode == TouchMovementType::Tap ? (up ? 0.75f : 0.25f) : (up ? 0.8f : 0.2f)) * h);
                    Finger(engine::InputEvent::Type::FingerMove, to);
                    Finger(engine::InputEvent::Type::FingerUp, to);
                }
            }
            engine::Engine::Frame(1.0 / 60.0);
            ++frame;
        }
        ASSERT_TRUE(referee && referee->IsOver());
        const devtools::DuelResult result = referee->Result();
        EXPECT_GE(hops, 2);
        EXPECT_GT(result.sides[0].shots, 5u);
        EXPECT_GT(result.sides[0].hits, 0u);
        engine::Engine::Reset();
    }
}

// A whole duel won by touch: the scripted person (TouchDuelist) plays the left side with nothing but
// injected finger events, in each control mode, and beats the standard enemy.
TEST_F(TouchDuelTest, AWholeDuelIsWonByTouchInBothModes) {
    for (TouchMovementType mode : {TouchMovementType::Tap, TouchMovementType::Swipe}) {
        for (uint64_t seed : {1u, 2u, 7u}) {
            SCOPED_TRACE(testing::Message()
                         << (mode == TouchMovementType::Tap ? "tap" : "swipe") << " seed " << seed);
            game::RegisterContent();
            devtools::DuelConfig config;
            config.seed = seed;
            config.weapons = {"pistol", "pistol"};
            config.playerControls = mode;
            config.touchScript = true;
            engine::Ref<devtools::DuelReferee> referee = &devtools::Duel::Build(config);
            int hops = 0;
            bool watching = false;
            for (int frame = 0; referee && !referee->IsOver() && frame < 60 * 90; ++frame) {
                if (PlayerController* me = referee->Character(devtools::DuelSide::Left); me && !watching) {
                    watching = true;
                    me->OnUp.Subscribe([&] { ++hops; });
                    me->OnDown.Subscribe([&] { ++hops; });
                }
                engine::Engine::Frame(1.0 / 60.0);
                if (PlayerController* me = referee->Character(devtools::DuelSide::Left)) {
                    ASSERT_FALSE(me->Owner().GetComponent<CharacterAI>()) << "the person's side has no brain";
                }
            }
            ASSERT_TRUE(referee && referee->IsOver());
            const devtools::DuelResult result = referee->Result();
            EXPECT_EQ(result.winner, devtools::DuelSide::Left);
            EXPECT_GE(hops, 2);
            EXPECT_GT(result.sides[0].hits, 0u);
            engine::Engine::Reset();
        }
    }
}

}  // namespace
