// The player's hands on a landed duel: commands wait up to 0.2 s for the character to be able to act,
// shots go where the screen was touched, automatics fire while the finger is held, and a character gone
// mid-gesture is left alone.
#include <gtest/gtest.h>

#include "GameMain.h"
#include "combat/CombatTestSupport.h"
#include "combat/input/ControlSetting.h"
#include "combat/input/GameInputManager.h"
#include "combat/input/PlayerInput.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "ui/InputHelper.h"

namespace combattest {
namespace {

class PlayerInputTest : public CombatTest {
protected:
    // The touch input first (the character subscribes to it at set-up), then the duel.
    Duel Start(std::shared_ptr<WeaponInfoBase> weapon) {
        ControlSetting::Store(TouchMovementType::Tap);
        engine::Templates::Instantiate("Game Input");
        InputHelper::Select(GameInputManager::Instance());
        Duel duel = SpawnDuel(weapon, TestPistol());
        input_ = duel.player->Owner().GetComponent<PlayerInput>();
        shots_ = 0;
        duel.player->Weapon()->OnShoot.Subscribe([this](int32_t, int32_t) { ++shots_; });
        return duel;
    }
    static void Touch(engine::InputEvent::Type type, int finger, glm::vec2 screen) {
        engine::InputEvent e;
        e.type = type;
        e.fingerId = finger;
        e.position = screen;
        engine::Input::Inject(e);
    }
    static glm::vec2 ScreenOf(glm::vec2 world) {
        return engine::Camera::Main()->WorldToScreenPoint({world, 0});
    }

    PlayerInput* input_ = nullptr;
    int shots_ = 0;
};

TEST_F(PlayerInputTest, AHopWaitsAFifthOfASecondForTheMatchToPlay) {
    struct Case {
        int waitFrames;  // frames the match stays paused after the command
        bool hops;
    } cases[] = {{0, true}, {6, true}, {11, true}, {13, false}, {30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waitFrames);
        engine::Engine::Reset();
        game::RegisterContent();
        const Duel duel = Start(TestPistol());
        ASSERT_TRUE(input_ && input_->hasEvents);
        auto* match = engine::SceneObject::Create("Match")->AddComponent<combattest::PlainMatch>();
        match->IsPlaying = false;
        Platform* start = duel.player->CurrentPlatform();
        GameInputManager::Instance()->Up({-1, -1});
        Frames(c.waitFrames);
        match->IsPlaying = true;
        ASSERT_TRUE(FramesUntil([&] { return duel.player->OnGround(); }));
        Frames(20);
        EXPECT_EQ(duel.player->CurrentPlatform() != start, c.hops);
        EXPECT_EQ(input_->lastJumpTime,
                  c.hops ? -std::numeric_limits<float>::infinity() : input_->lastJumpTime);
    }
}

TEST_F(PlayerInputTest, ARefusedShotIsTriedAgainUntilItsBufferRunsOut) {
    struct Case {
        float coolDownLeft;  // seconds until the weapon may fire again
        int shots;
    } cases[] = {{0.0f, 1}, {0.1f, 1}, {0.18f, 1}, {0.25f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coolDownLeft);
        engine::Engine::Reset();
        game::RegisterContent();
        const Duel duel = Start(TestPistol());
        WeaponBase& weapon = *duel.player->Weapon();
        weapon.lastShootTime = engine::Time::ScaledTime() - weapon.InfoBase->shootCooldown + c.coolDownLeft;
        const glm::vec2 head = HeadOf(*duel.enemy);
        int bullets = 0;
        glm::vec2 direction{0};
        weapon.OnBulletShot.Subscribe([&](glm::vec2 d) {
            ++bullets;
            direction = d;
        });
        input_->HandleInputShoot(ScreenOf(head), engine::Time::ScaledTime());
        Frames(30);
        EXPECT_EQ(bullets, c.shots);
        if (bullets) {
            EXPECT_NEAR(glm::dot(direction, AimAt(*duel.player, head)), 1.0f, 1e-3f);
        }
    }
}

TEST_F(PlayerInputTest, HeldFingerFiresAnAutomaticAtItsRateUntilItLeavesTheArea) {
    const Duel duel = Start(LoadWeapon("Rifle"));
    const float coolDown = duel.player->Weapon()->InfoBase->shootCooldown;
    const glm::vec2 aim = ScreenOf(ChestOf(*duel.enemy));
    Touch(engine::InputEvent::Type::FingerDown, 0, aim);
    Frames(60);
    const int held = shots_;
    EXPECT_GE(held, static_cast<int>(1.0f / coolDown) - 2);
    EXPECT_LE(held, static_cast<int>(1.0f / coolDown) + 1);
    Touch(engine::InputEvent::Type::FingerMove, 0, {5.0f, aim.y});  // into the move area
    Frames(30);
    EXPECT_EQ(shots_, held);
    Touch(engine::InputEvent::Type::FingerUp, 0, {5.0f, aim.y});
    Frames(1);

    // Cleared by a tutorial: nothing fires, held or tapped.
    input_->CanShoot = false;
    Touch(engine::InputEvent::Type::FingerDown, 0, aim);
    Frames(30);
    EXPECT_EQ(shots_, held);
}

TEST_F(PlayerInputTest, TappedShotsOfASingleShotWeaponFireOncePerTouch) {
    const Duel duel = Start(TestPistol());
    const glm::vec2 aim = ScreenOf(ChestOf(*duel.enemy));
    Touch(engine::InputEvent::Type::FingerDown, 0, aim);
    Frames(40);  // held: still one shot
    EXPECT_EQ(shots_, 1);
    Touch(engine::InputEvent::Type::FingerDown, 1, aim + glm::vec2(0, 20));  // a second finger fires again
    Frames(10);
    EXPECT_EQ(shots_, 2);
}

TEST_F(PlayerInputTest, ACharacterDestroyedMidGestureIsLeftAlone) {
    const Duel duel = Start(LoadWeapon("Rifle"));
    Touch(engine::InputEvent::Type::FingerDown, 0, ScreenOf(ChestOf(*duel.enemy)));
    Frames(10);
    ASSERT_GT(shots_, 0);
    GameInputManager::Instance()->Up({-1, -1});
    engine::Engine::Destroy(&duel.player->Owner());
    Frames(30);  // the held finger and the buffered hop find no character
    Touch(engine::InputEvent::Type::FingerUp, 0, {});
    Frames(2);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<PlayerInput>().size(), 0u);
}

}  // namespace
}  // namespace combattest
