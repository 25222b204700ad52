/*
 * Checks the ability that gives a boss a second weapon for a limited number of shots or a limited
 * time, and what that does to the shot detection of the opponent's platforms. An evaluation starts
 * the switch, shots or frames end it, and a later evaluation reports the Success. The shots are
 * real ones from whatever weapon the boss holds, so firing drives the limit and the detection
 * alike.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../ai/BrainTestSupport.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/bosses/ChangeWeaponsTreeAI.h"
#include "combat/weapons/WeaponBase.h"

namespace braintest {
namespace {

using Custom::AI::NodeState;

class ChangeWeaponsTreeTest : public BrainTest {
protected:
    // The gates are wide open: no use limit, no cooldown, and a threshold that passes at full
    // health. A shot limit of -1 means none.
    ChangeWeaponsTreeAI::ChangeWeaponsAbility Switch(int32_t shots, float seconds) {
        ChangeWeaponsTreeAI::ChangeWeaponsAbility a;
        a.uses = -1;
        a.cooldown = 0.0f;
        a.healthPercentageToActivate = 1.01f;
        a.maxSecondaryWeaponShots = shots;
        a.maxSecondaryWeaponTime = seconds;
        a.secondaryWeapon.asset = LoadWeapon("Rifle");
        return a;
    }
    // One bullet of whatever the boss holds, the weapon's own limits lifted.
    void FireOnce() {
        // A full magazine, a last shot far in the past and no reload let the gun fire many times
        // within one frame.
        WeaponBase& gun = *duel.enemy->Weapon();
        gun.currentBullets = gun.InfoBase->capacity;
        gun.lastShootTime = -1e9f;
        gun.Reloading = false;
        ASSERT_TRUE(gun.Shoot(AimAt(*duel.enemy, ChestOf(*duel.player))));
    }
};

TEST_F(ChangeWeaponsTreeTest, TheSwitchEndsOnTheBulletAfterTheShotLimit) {
    PlayerController& boss = *duel.enemy;
    WeaponBase* primary = boss.Weapon();
    // The tree gets the address of this ability, so it is declared first and outlives the tree.
    const auto ability = Switch(3, 100.0f);
    ChangeWeaponsTreeAI tree(&boss, duel.player, &ability);
    tree.Start();
    tree.Evaluate();
    WeaponBase* secondary = boss.Weapon();
    ASSERT_NE(secondary, primary);
    EXPECT_EQ(secondary->InfoBase->id, ability.secondaryWeapon->id);
    for (int i = 0; i < 3; ++i) {
        FireOnce();
        EXPECT_EQ(boss.Weapon(), secondary) << "bullet " << i + 1 << " is within the limit";
    }
    // The limit of 3 is passed, not reached: the count must go to 4 before the primary weapon
    // returns.
    FireOnce();
    EXPECT_EQ(boss.Weapon(), primary) << "the fourth bullet ends the switch";
    EXPECT_EQ(tree.Node()->currentShotBullets, 4);

    int completions = 0;
    tree.AbilityNode()->OnSuccess().Subscribe([&] { ++completions; });
    tree.Evaluate();
    EXPECT_EQ(completions, 1);
    // The cut-short wait is over too: it neither completes the switch again nor ends a new one.
    Frames(1);
    // Starts a second switch while the 100 s wait of the first would still be running, had it not
    // been stopped.
    tree.Evaluate();
    ASSERT_EQ(boss.Weapon(), secondary);
    // 101 s run past the second switch's 100 s. The weapon returns by itself, but a completion is
    // only reported by an evaluation, so the count stays at 1.
    Frames(60 * 101);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(boss.Weapon(), primary) << "the new switch ran its own full time";
}

TEST_F(ChangeWeaponsTreeTest, WithoutAShotLimitTheSwitchEndsByTimeOnly) {
    PlayerController& boss = *duel.enemy;
    WeaponBase* primary = boss.Weapon();
    const auto ability = Switch(-1, 2.0f);
    ChangeWeaponsTreeAI tree(&boss, duel.player, &ability);
    tree.Start();
    tree.Evaluate();
    for (int i = 0; i < 30; ++i)
        FireOnce();
    EXPECT_NE(boss.Weapon(), primary);
    // Two frames more than the 2 s limit, so that the end does not fall on its edge.
    Frames(60 * 2 + 2);
    EXPECT_EQ(boss.Weapon(), primary);
    EXPECT_TRUE(primary->ModelInstance->Owner().ActiveSelf()) << "the primary model is shown again";
    tree.Evaluate();
    EXPECT_EQ(tree.AbilityNode()->State(), NodeState::Success);
}

// The player's brain dodges by its stack's shot detection: the boss's second weapon is followed as its
// first one is.
TEST_F(ChangeWeaponsTreeTest, TheOpponentsStackSeesTheShotsOfTheSecondWeapon) {
    PlayerController& boss = *duel.enemy;
    WeaponBase* primary = boss.Weapon();
    DetectPlatformManagerShots* detect = CharacterAINodes::FindShotsDetector(*duel.player);
    ASSERT_NE(detect, nullptr);
    const Platform* under = duel.player->CurrentPlatform();
    ASSERT_NE(under, nullptr);
    const auto ability = Switch(-1, 100.0f);
    {
        ChangeWeaponsTreeAI tree(&boss, duel.player, &ability);
        tree.Start();
        tree.Evaluate();
        EXPECT_FALSE(detect->IsBeingShot(under));
        FireOnce();
        EXPECT_TRUE(detect->IsBeingShot(under)) << "a shot of the second weapon across the player's platform";
    }
    // A tree gone mid-switch gives the primary weapon back (the detection lets go of the second one).
    EXPECT_EQ(boss.Weapon(), primary);
    // One second lets the mark of the earlier shot run out, so that it is not taken for a hit by
    // the primary weapon.
    Frames(60);
    FireOnce();
    EXPECT_FALSE(detect->IsBeingShot(under)) << "this duel does not follow the primary weapon";
}

}  // namespace
}  // namespace braintest
