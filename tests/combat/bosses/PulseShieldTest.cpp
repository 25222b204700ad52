/*
 * Puts a shield in front of the boss and checks it from both sides: what it keeps from the boss
 * and what it does to the bullets that hit it. While the shield is up the boss is invincible, and
 * a bullet that hits it is turned round and moved to the boss's layer. Where damage is allowed,
 * each hit also lowers the shield's health, which sets its alpha, until it drops at zero. The
 * tests build the shield by hand below the boss, enable it, and then fire the player's pistol or
 * call its methods directly.
 */
#include <gtest/gtest.h>

#include "../CombatTestSupport.h"
#include "combat/PlayerController.h"
#include "combat/bosses/pulse/ShieldController.h"
#include "combat/bullets/BulletRb.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ShapeRenderer.h"

namespace combattest {
namespace {

using engine::SceneObject;

// Builds on the duel fixture, in which both characters start with 800 health. The shield must be a
// child of the boss's object, because it looks for its character above itself and removes itself
// if there is none.
class ShieldTest : public CombatTest {
protected:
    // The right side carries a shield in front of it (toward the player) that two pistol shots bring down.
    ShieldController* Shield(const Duel& duel, ShieldController::RicochetType type, bool takeDamage = true) {
        SceneObject* o = SceneObject::Create("Shield", &duel.enemy->Owner());
        o->SetLocalPosition({-0.75f, 0.0f, 0.0f});
        // On the boss's layer the shield is hit by the player's shots just as the boss would be.
        o->SetLayer(duel.enemy->Owner().Layer());
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 1.8f});
        auto* look = o->AddComponent<engine::ShapeRenderer>();
        auto* shield = o->AddComponent<ShieldController>();
        shield->col = box;
        shield->renderer.renderer = look;
        shield->ricochetType = type;
        shield->takeDamage = takeDamage;
        // The shield gets a frame to start up with its collider and renderer in place before its
        // health is set to the test's own value.
        Frames(1);
        shield->SetBaseHealth(120);
        return shield;
    }
    // Fires the player's pistol at the point and returns the bullet.
    BulletRb* Fire(const Duel& duel, glm::vec2 at) {
        BulletRb* bullet = nullptr;
        auto handle = duel.player->Weapon()->OnBulletShotMoreInfo.Subscribe(
            [&](glm::vec2, glm::vec2, BulletSuperBase& b) { bullet = dynamic_cast<BulletRb*>(&b); });
        // The aim is worked out anew on each attempt, so it stays right if the player moves while
        // the weapon is not yet ready.
        EXPECT_TRUE(FramesUntil([&] { return duel.player->Weapon()->Shoot(AimAt(*duel.player, at)); }, 60));
        duel.player->Weapon()->OnBulletShotMoreInfo.Unsubscribe(handle);
        return bullet;
    }
};

TEST_F(ShieldTest, WhileTheShieldIsUpTheBossTakesNoDamageAndOnceItIsGoneItDoesAgain) {
    // Each way of ending the shield must give the boss its vulnerability back, including those
    // that bypass the shield's own methods by switching off or destroying its object.
    struct Case {
        const char* name;
        std::function<void(ShieldController&)> end;
    };
    const Case cases[] = {
        {"dropped", [](ShieldController& s) { s.DisableShield(); }},
        {"shot down", [](ShieldController& s) { s.TakeDamage(1000); }},
        {"switched off", [](ShieldController& s) { s.Owner().SetActive(false); }},
        {"destroyed with the match", [](ShieldController& s) { engine::Engine::Destroy(s.Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the scene so that no duel or shield of the previous case is left to interfere.
        engine::Engine::Reset();
        const Duel duel = SpawnDuel(TestPistol(), TestPistol());
        ShieldController* shield = Shield(duel, ShieldController::RicochetType::ToPlayer);
        EXPECT_FALSE(duel.enemy->Invincible);
        shield->EnableShield();
        ASSERT_TRUE(shield->IsActive());
        duel.enemy->TakeDamage(100);
        // Of the two hits of 100 the first is swallowed, so health stays at 800 here and is 700
        // after the second.
        EXPECT_EQ(duel.enemy->Health(), 800u);
        c.end(*shield);
        Frames(2);
        EXPECT_FALSE(duel.enemy->Invincible);
        duel.enemy->TakeDamage(100);
        EXPECT_EQ(duel.enemy->Health(), 700u);
    }
}

TEST_F(ShieldTest, AShotThatHitsTheShieldBouncesAtTheOpponentOrIsMirrored) {
    for (const auto type :
         {ShieldController::RicochetType::ToPlayer, ShieldController::RicochetType::Reflect}) {
        const bool toPlayer = type == ShieldController::RicochetType::ToPlayer;
        SCOPED_TRACE(toPlayer ? "to player" : "reflect");
        engine::Engine::Reset();
        const Duel duel = SpawnDuel(TestPistol(), TestPistol());
        // A shield that takes no damage stays up whatever the pistol deals, so the bounce is
        // tested apart from breaking.
        ShieldController* shield = Shield(duel, type, false);
        shield->EnableShield();
        // The slight rise gives the shot a vertical part. A mirrored shot keeps that part and
        // flips only the horizontal one, which a level shot could not show.
        BulletRb* bullet = Fire(duel, HeadOf(*duel.enemy));  // rising a little
        ASSERT_NE(bullet, nullptr);
        const glm::vec2 launch = bullet->m_rb->Velocity();
        // The player stands on the left and shoots to the right, so a negative x velocity marks
        // the moment of the bounce.
        ASSERT_TRUE(FramesUntil([&] { return bullet->m_rb->Velocity().x < 0.0f; }, 120));
        const glm::vec2 back = glm::normalize(bullet->m_rb->Velocity());
        // Toward the player, the expected direction is the line from the bullet's present position
        // to the player's. Mirrored, it is the launch velocity with x negated.
        const glm::vec2 expected = toPlayer ? glm::normalize(glm::vec2(duel.player->Owner().Position()) -
                                                             glm::vec2(bullet->Owner().Position()))
                                            : glm::normalize(glm::vec2(-launch.x, launch.y));
        EXPECT_NEAR(back.x, expected.x, 0.02f);
        EXPECT_NEAR(back.y, expected.y, 0.02f);
        EXPECT_EQ(bullet->Owner().Layer(), duel.enemy->Owner().Layer()) << "the shot now belongs to the boss";
        EXPECT_EQ(shield->HitCount(), 1);
        EXPECT_EQ(duel.enemy->Health(), 800u);
        if (toPlayer) {
            EXPECT_TRUE(FramesUntil([&] { return duel.player->Health() < 800u; }, 120))
                << "the shot came back";
        }
    }
}

// Two shots of 60 bring a shield of 120 down: the first leaves it at half health, faded to
// 0.2 + 0.5 x (0.851 - 0.2); the second drops it.
TEST_F(ShieldTest, HitsAreCountedTheShieldFadesWithItsHealthAndDropsAtZero) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    ShieldController* shield = Shield(duel, ShieldController::RicochetType::Reflect);
    std::vector<int32_t> counts;
    shield->OnHitCountChange.Subscribe([&](int32_t n) { counts.push_back(n); });
    int drops = 0;
    shield->OnShieldDisabled.Subscribe([&] { ++drops; });
    shield->EnableShield();
    EXPECT_FLOAT_EQ(shield->renderer.targetAlpha, 0.851f);

    ASSERT_NE(Fire(duel, ChestOf(*duel.enemy)), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return shield->HitCount() == 1; }, 120));
    EXPECT_EQ(shield->Health(), 60u);
    // The target alpha changes with the hit itself, while the displayed alpha eases toward it.
    // That is why the displayed one is compared after another 30 frames.
    EXPECT_NEAR(shield->renderer.targetAlpha, 0.5255f, 1e-4f);
    EXPECT_TRUE(shield->IsActive());
    Frames(30);
    EXPECT_NEAR(shield->renderer.a, 0.5255f, 0.01f);
    EXPECT_NEAR(shield->renderer.renderer->color.a, 0.5255f, 0.01f);

    ASSERT_NE(Fire(duel, ChestOf(*duel.enemy)), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return shield->HitCount() == 2; }, 120));
    EXPECT_FALSE(shield->IsActive());
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(duel.enemy->Invincible);
    EXPECT_FALSE(shield->col->Enabled());
    // One notification per hit, carrying the running total. The hit that brings the shield down is
    // reported as well.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2}));
    Frames(30);
    EXPECT_NEAR(shield->renderer.a, 0.0f, 0.01f);

    // Down, it no longer stands in the way: the next shot hits the boss.
    ASSERT_NE(Fire(duel, ChestOf(*duel.enemy)), nullptr);
    EXPECT_TRUE(FramesUntil([&] { return duel.enemy->Health() < 800u; }, 120));
    // The count stays at 2 because the third bullet passed the shield's disabled collider and
    // reached the boss.
    EXPECT_EQ(shield->HitCount(), 2);
}

TEST_F(ShieldTest, AShieldThatTakesNoDamageCountsHitsButNeverBreaks) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    ShieldController* shield = Shield(duel, ShieldController::RicochetType::Reflect, false);
    shield->EnableShield();
    // Three shots of 60 make 180, more than the shield's 120, so it would be down by the second if
    // the damage counted.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(Fire(duel, ChestOf(*duel.enemy)), nullptr);
        ASSERT_TRUE(FramesUntil([&] { return shield->HitCount() == i; }, 120));
    }
    EXPECT_TRUE(shield->IsActive());
    EXPECT_EQ(shield->Health(), 120u);
}

TEST_F(ShieldTest, AShieldWithoutACharacterAboveItRemovesItself) {
    auto* shield = SceneObject::Create("Loose Shield")->AddComponent<ShieldController>();
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where the raw
    // pointer could not.
    engine::Ref<ShieldController> alive(shield);
    Frames(2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace combattest
