/*
 * Fires real bullets from both sides of a duel to check what a train speed-up does to them, then
 * follows the train's speed multiplier to the scrolling background. Each shot is caught through
 * the weapon's shot event, and its constant force component is read back: world force for the push
 * against the opponent's shots, relative force for the drive behind the boss's own. StartSpeeding
 * and StopSpeeding decide which force a new shot gets, and destroying the speed-up's object strips
 * the component again. The background test needs no duel, just a level object carrying the
 * parallax and the speed manager.
 */
#include <gtest/gtest.h>

#include "../CombatTestSupport.h"
#include "combat/PlayerController.h"
#include "combat/bosses/machinist/MachinistSpeedUpTrain.h"
#include "combat/bosses/machinist/TrainParallax.h"
#include "combat/bosses/machinist/TrainSpeedManager.h"
#include "combat/bullets/BulletRb.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ConstantForce2D.h"

namespace combattest {
namespace {

using engine::SceneObject;

class TrainTest : public CombatTest {
protected:
    // The player goes in as the opponent and the enemy as the boss, so the player's shots are the
    // ones pushed back. The force of 250 is the number the expectations below look for.
    MachinistSpeedUpTrain* SpeedUp(const Duel& duel) {
        auto* speedUp = SceneObject::Create("Speed Up")->AddComponent<MachinistSpeedUpTrain>();
        speedUp->forceAmount = 250.0f;
        speedUp->Setup(*duel.player, *duel.enemy);
        return speedUp;
    }
    // The weapon may not be ready at once, so Shoot is retried for up to 60 frames until it
    // reports a shot. The handler writes to a local variable by reference and therefore has to be
    // unsubscribed before returning. The result is null when no shot went out or the bullet is not
    // a BulletRb, so callers check it before use.
    static BulletRb* Fire(PlayerController& shooter, glm::vec2 direction) {
        BulletRb* bullet = nullptr;
        auto handle = shooter.Weapon()->OnBulletShotMoreInfo.Subscribe(
            [&](glm::vec2, glm::vec2, BulletSuperBase& b) { bullet = dynamic_cast<BulletRb*>(&b); });
        EXPECT_TRUE(FramesUntil([&] { return shooter.Weapon()->Shoot(direction); }, 60));
        shooter.Weapon()->OnBulletShotMoreInfo.Unsubscribe(handle);
        return bullet;
    }
    // The value -999 stands for a missing component. That keeps "has the component but no force"
    // (zero) apart from "has no component at all".
    static glm::vec2 Push(const BulletRb& bullet) {
        const auto* f = bullet.Owner().GetComponent<engine::ConstantForce2D>();
        return f ? f->force : glm::vec2(-999.0f);
    }
    static glm::vec2 Drive(const BulletRb& bullet) {
        const auto* f = bullet.Owner().GetComponent<engine::ConstantForce2D>();
        return f ? f->relativeForce : glm::vec2(-999.0f);
    }
};

TEST_F(TrainTest, DuringASpeedUpTheOpponentsShotsArePushedBackAndTheBosssAreDriven) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    MachinistSpeedUpTrain* speedUp = SpeedUp(duel);

    // Fired before the speed-up starts. The expected zero, rather than -999, shows that the bullet
    // already carries the force component while a speed-up exists.
    BulletRb* before = Fire(*duel.player, {1.0f, 0.0f});
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Push(*before), glm::vec2(0.0f));

    speedUp->StartSpeeding();
    BulletRb* pushed = Fire(*duel.player, {1.0f, 0.0f});
    BulletRb* driven = Fire(*duel.enemy, {-1.0f, 0.0f});
    ASSERT_NE(pushed, nullptr);
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(Push(*pushed), glm::vec2(-250.0f, 0.0f));
    EXPECT_EQ(Drive(*pushed), glm::vec2(0.0f));
    EXPECT_EQ(Push(*driven), glm::vec2(0.0f));
    EXPECT_EQ(Drive(*driven), glm::vec2(250.0f, 0.0f));
    EXPECT_EQ(Push(*before), glm::vec2(0.0f)) << "a shot fired before the speed-up keeps no push";

    // The push acts on the flight: the opponent's shot slows, the boss's own speeds up along its way.
    const float pushedSpeed = pushed->m_rb->Velocity().x;
    // The boss shoots to the left, so its x velocity is negative. It is negated here so that a
    // larger number means faster for the driven shot too.
    const float drivenSpeed = -driven->m_rb->Velocity().x;
    Frames(3);
    EXPECT_LT(pushed->m_rb->Velocity().x, pushedSpeed);
    EXPECT_GT(-driven->m_rb->Velocity().x, drivenSpeed);

    speedUp->StopSpeeding();
    EXPECT_EQ(Push(*pushed), glm::vec2(-250.0f, 0.0f)) << "a shot keeps the push it was fired with";
    BulletRb* after = Fire(*duel.player, {1.0f, 0.0f});
    EXPECT_EQ(Push(*after), glm::vec2(0.0f));
}

// The speed-up goes at the match's end: no bullet it pushed is pushed any longer, and later shots are
// not followed.
TEST_F(TrainTest, WhenTheSpeedUpGoesEveryPushItGaveStops) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    MachinistSpeedUpTrain* speedUp = SpeedUp(duel);
    speedUp->StartSpeeding();
    BulletRb* pushed = Fire(*duel.player, {1.0f, 0.0f});
    ASSERT_NE(pushed, nullptr);
    // The owner is destroyed while the speed-up is still running, with no StopSpeeding first, so
    // the cleanup has to come from the destruction itself.
    engine::Engine::Destroy(speedUp->Owner());
    Frames(1);
    EXPECT_EQ(pushed->Owner().GetComponent<engine::ConstantForce2D>(), nullptr);
    BulletRb* later = Fire(*duel.player, {1.0f, 0.0f});
    ASSERT_NE(later, nullptr);
    // A null component, not a zero force: with the speed-up gone, new bullets are no longer given
    // the component at all.
    EXPECT_EQ(later->Owner().GetComponent<engine::ConstantForce2D>(), nullptr);
}

TEST_F(TrainTest, TheTrainsSpeedEasesToItsTargetSnapsAndScrollsTheBackground) {
    SceneObject* level = SceneObject::Create("Train");
    SceneObject* strip = SceneObject::Create("Strip", level);
    auto* parallax = level->AddComponent<TrainParallax>();
    parallax->parallaxPlanes.push_back({strip, 0.5f, 4.0f, {0.0f, 0.0f}, 0.0f});
    // The speed-up below is not handed this manager, so the manager must already be the current
    // instance when StartSpeeding sets its target.
    auto* manager = level->AddComponent<TrainSpeedManager>();
    manager->trainParallax = parallax;
    ASSERT_EQ(TrainSpeedManager::Instance(), manager);

    auto* speedUp = SceneObject::Create("Speed Up")->AddComponent<MachinistSpeedUpTrain>();
    speedUp->StartSpeeding();
    EXPECT_TRUE(speedUp->IsSpeedingUp());
    EXPECT_EQ(manager->targetMultiplier, 10.0f);
    std::vector<float> seen;
    // Runs until the multiplier is exactly 10, with a cap of 90 frames so that a value that never
    // arrives ends in a failed assertion instead of an endless loop.
    for (int i = 0; i < 90 && manager->currentMultiplier != 10.0f; ++i) {
        Frames(1);
        seen.push_back(manager->currentMultiplier);
    }
    ASSERT_EQ(manager->currentMultiplier, 10.0f);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The second to last entry is the final value before the snap. Being below 9.95 it shows that
    // no frame ended within 0.05 of the target without snapping, and being above 9 it shows that
    // the last step was a short one.
    EXPECT_LT(seen[seen.size() - 2], 9.95f) << "it snapped from further than 0.05 only by easing";
    EXPECT_GT(seen[seen.size() - 2], 9.0f);
    EXPECT_EQ(parallax->speedMultiplier, 10.0f);

    // At 10 times its speed a plane of 0.5 repeats a second moves by 5 repeats a second.
    const float offset = parallax->parallaxPlanes[0].mainTextureOffset.x;
    // Six frames are a tenth of a second, so 5 repeats a second give an offset of 0.5.
    Frames(6);
    EXPECT_NEAR(parallax->parallaxPlanes[0].mainTextureOffset.x - offset, 0.5f, 1e-3f);
    EXPECT_LE(strip->LocalPosition().x, 0.0f);
    EXPECT_GT(strip->LocalPosition().x, -4.0f);

    speedUp->StopSpeeding();
    EXPECT_TRUE(FramesUntil([&] { return manager->currentMultiplier == 1.0f; }, 120));
}

}  // namespace
}  // namespace combattest
