/*
 * Checks how characters move on their platform stack and how the stack reports shots that cross
 * it. Most tests spawn a duel, drive the player's controller or the enemy's weapon directly, and
 * step frames between an action and its outcome. Hops are counted through OnUp and OnDown, so a
 * refused hop shows as a counter that did not move. The shot checks depend on elapsed time, at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CombatTestSupport.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/DetectPlatformShots.h"
#include "combat/PlatformManager.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

using combattest::CombatTest;

TEST_F(CombatTest, CharacterHopsToTheTopAndFurtherHopsAreRefused) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerController& c = *duel.player;
    PlatformManager& stack = *c.Platforms();
    int ups = 0, downs = 0;
    c.OnUp.Subscribe([&] { ++ups; });
    c.OnDown.Subscribe([&] { ++downs; });
    ASSERT_EQ(c.CurrentPlatform(), stack.Bottom());

    c.Down();  // nothing below the bottom
    EXPECT_EQ(downs, 0);
    // The loop variable is both the number of hops accepted so far and the index of the platform
    // that should be reached, since the character starts on platform 0.
    for (int hop = 1; hop < stack.Count(); ++hop) {
        c.Up();
        EXPECT_EQ(ups, hop);
        ASSERT_TRUE(FramesUntil([&] { return !c.IsMoving() && c.OnGround(); }, 120));
        Frames(20);
        EXPECT_EQ(c.CurrentPlatform(), stack.GetPlatform(hop));
        // The hop ends on the standing position and the body rests on the platform.
        EXPECT_NEAR(c.Owner().Position().y, c.GetPlatformPosition(*stack.GetPlatform(hop)).y, 0.11f);
    }
    // Already on the top platform, so this hop is refused and the count stays at one less than the
    // number of platforms.
    c.Up();
    Frames(30);
    EXPECT_EQ(ups, stack.Count() - 1);
    EXPECT_EQ(c.CurrentPlatform(), stack.Top());
    c.Down();
    EXPECT_EQ(downs, 1);
    ASSERT_TRUE(FramesUntil([&] { return !c.IsMoving() && c.OnGround(); }, 120));
    Frames(20);
    EXPECT_EQ(c.CurrentPlatform(), stack.GetPlatform(stack.Count() - 2));
}

TEST_F(CombatTest, HopsAreRefusedWhenStunnedOrOntoAnInactivePlatform) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerController& c = *duel.player;
    int ups = 0;
    c.OnUp.Subscribe([&] { ++ups; });
    // Each obstacle is set up alone, so each refusal has a single cause: first the stun on open
    // platforms, then the inactive platform without a stun.
    c.Stuns = 1;
    c.Up();
    c.Stuns = 0;
    c.Platforms()->GetPlatform(1)->active = false;
    c.Up();
    EXPECT_EQ(ups, 0);
    EXPECT_FALSE(c.IsMoving());
    c.Platforms()->GetPlatform(1)->active = true;
    // The same call succeeds once both obstacles are gone, which shows that nothing else was
    // holding the character back.
    c.Up();
    EXPECT_EQ(ups, 1);
}

TEST_F(CombatTest, PlatformLookupsOfAColliderOutsideTheStack) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlatformManager& stack = *duel.player->Platforms();
    auto* stranger = engine::SceneObject::Create("Crate")->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(stack.GetPlatformId(stranger), -1);
    // The id of -1 places an outsider just under the stack: one step up is platform 0, the bottom,
    // and there is nothing one step down.
    EXPECT_EQ(stack.NextPlatform(stranger), stack.Bottom());
    EXPECT_EQ(stack.PreviousPlatform(stranger), nullptr);
    EXPECT_EQ(stack.GetPlatform(stranger), nullptr);
    EXPECT_TRUE(stack.IsTop(stack.Top()->collider.Get()));
    EXPECT_TRUE(stack.IsGround(stack.Bottom()->collider.Get()));
    EXPECT_EQ(stack.GetPlatformId(stack.Top()), stack.Count() - 1);
}

TEST_F(CombatTest, ModulesAreFoundByIdAndTwoWithOneIdAreAnError) {
    auto* o = engine::SceneObject::Create("Stack");
    auto* stack = o->AddComponent<PlatformManager>();
    stack->modules.emplace_back(o->AddComponent<DetectPlatformManagerShots>());
    EXPECT_NE(stack->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots), nullptr);

    auto* twice = engine::SceneObject::Create("Twice")->AddComponent<PlatformManager>();
    twice->modules.emplace_back(twice->Owner().AddComponent<DetectPlatformManagerShots>());
    twice->modules.emplace_back(twice->Owner().AddComponent<DetectPlatformManagerShots>());
    // Adding the second module is accepted; the clash of ids is reported when the modules are
    // looked up.
    EXPECT_THROW(twice->ModulesDB(), std::logic_error);
}

TEST_F(CombatTest, ShotsAcrossAPlatformMarkItAsBeingShotForHalfASecond) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlatformManager& playerStack = *duel.player->Platforms();
    auto* detect = playerStack.Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots);
    ASSERT_NE(detect, nullptr);
    // The detector follows the weapons it has been given, so the enemy's weapon must be added
    // before its shot can mark a platform.
    detect->AddWeapon(*duel.enemy->Weapon());
    Platform* bottom = playerStack.Bottom();
    Platform* middle = playerStack.GetPlatform(1);

    ASSERT_TRUE(duel.enemy->Weapon()->Shoot(AimAt(*duel.enemy, ChestOf(*duel.player))));
    EXPECT_TRUE(detect->IsBeingShot(bottom));
    EXPECT_FALSE(detect->IsBeingShot(middle));
    EXPECT_EQ(detect->CurrentShotPlatform(), bottom);
    EXPECT_TRUE(detect->IsCurrentShotPlatform(bottom));
    Frames(27);  // 0.45 s
    EXPECT_TRUE(detect->IsBeingShot(bottom));
    // 27 + 4 = 31 frames, about 0.517 s after the shot.
    Frames(4);  // past 0.5 s
    EXPECT_FALSE(detect->IsBeingShot(bottom));
    EXPECT_EQ(detect->CurrentShotPlatform(), nullptr);

    detect->RemoveWeapon(*duel.enemy->Weapon());
    Frames(10);
    // The shot itself must go off, otherwise the unmarked platform below would prove nothing about
    // the removal.
    ASSERT_TRUE(duel.enemy->Weapon()->Shoot(AimAt(*duel.enemy, ChestOf(*duel.player))));
    EXPECT_FALSE(detect->IsBeingShot(bottom));
}

TEST_F(CombatTest, DetectorWhoseModuleWasNeverSetUpKeepsItsOwnThreshold) {
    auto* detector = engine::SceneObject::Create("Area")->AddComponent<DetectPlatformShots>();
    EXPECT_FLOAT_EQ(detector->beingShotThreshold, 0.54f);
}
