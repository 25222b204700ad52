/*
 * Runs the brains of three bosses in a duel and checks what their abilities do to the player, the
 * boss and the level, and that the end of the match undoes it. The order matters: the match comes
 * first where a test needs its end, then the duel, then a tuned copy of the boss's info, and last
 * the brain. After that the tests step frames until a state appears, each wait with a frame limit
 * that fails the test when it runs out. The end of the match is raised directly through its
 * events.
 */
#include <gtest/gtest.h>

#include "../CombatTestSupport.h"
#include "combat/PlayerController.h"
#include "combat/bosses/machinist/MachinistAI.h"
#include "combat/bosses/machinist/MachinistBossInfo.h"
#include "combat/bosses/machinist/MachinistSpeedUpTrain.h"
#include "combat/bosses/machinist/TrainSpeedManager.h"
#include "combat/bosses/pulse/PulseAIInfo.h"
#include "combat/bosses/pulse/PulseBossAI.h"
#include "combat/bosses/pulse/ShieldController.h"
#include "combat/bosses/scientist/GlueBullet.h"
#include "combat/bosses/scientist/GlueTurretController.h"
#include "combat/bosses/scientist/GlueTurretRenderer.h"
#include "combat/bosses/scientist/ScientistBossAI.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"
#include "combat/bosses/scientist/ToxicWaterManager.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace combattest {
namespace {

using engine::SceneObject;

// The right side of a duel plays a boss: a copy of the boss's catalogue asset with every ability
// ready at once (no cooldown, available at any health below full) and its brain; it has lost a little
// health so that the abilities open. A plain match runs so that its end can be raised.
class BossBrainTest : public CombatTest {
protected:
    template <class Info>
    std::shared_ptr<Info> BossInfo(const char* name) {
        // Tests overwrite the tuning, so they work on a clone and leave the loaded asset as it was
        // for the tests that follow.
        return engine::CloneAsset(*engine::AssetDatabase::Load<Info>(std::string("Data/Enemies/") + name));
    }
    static void Ready(BossAbility& ability) {
        ability.cooldown = 0.0f;
        ability.uses = -1;
        ability.healthPercentageToActivate = 1.0f;
    }
    // Finish tuning the info before this call, because Setup already hands values on: the turret's
    // Duration and the shield's BaseHealth are checked right after it. Me and Enemy must be set
    // before Setup as well.
    template <class Brain>
    Brain* Think(const Duel& duel, std::shared_ptr<PlayerAIInfoBase> info) {
        duel.enemy->SetInfo(info);
        duel.enemy->TakeDamage(1);
        auto* brain = duel.enemy->Owner().AddComponent<Brain>();
        brain->Me = duel.enemy;
        brain->Enemy = duel.player;
        brain->Setup();
        return brain;
    }
    PlainMatch* Match() {
        auto* match = SceneObject::Create("Match")->AddComponent<PlainMatch>();
        match->IsPlaying = true;
        return match;
    }
};

TEST_F(BossBrainTest, TheScientistGluesWithItsTurretAndRaisesTheWaterUntilTheMatchEnds) {
    PlainMatch* match = Match();
    const Duel duel = SpawnDuel(TestPistol(), TestPistol(), nullptr, "Scientist Arena");
    auto info = BossInfo<ScientistBossInfo>("Scientist");
    Ready(info->glueTurret);
    // One use glues the player once. The 30 s are 1800 frames, far more than the waits below add
    // up to, so the player can only come free through the end of the match.
    info->glueTurret.uses = 1;
    info->glueTurret.glueTime = 30.0f;
    Ready(info->waterLevel);
    info->waterLevel.maxPlatformWaterLevel = 1;
    info->waterLevel.duration = 2.0f;
    info->waterLevel.damagePerSecond = SerializableBigInteger(mpz_class(120));
    auto* brain = Think<ScientistBossAI>(duel, info);
    ASSERT_TRUE(brain->glueTurretTreeAI && brain->waterTree);
    EXPECT_TRUE(Logged("Glue Turret Setup"));
    auto* turret = GlueTurretController::Find();
    auto* look = turret->Owner().GetComponent<GlueTurretRenderer>();
    EXPECT_TRUE(look->showing) << "the turret slides in with the brain";
    EXPECT_EQ(turret->Duration, 30.0f);
    match->IsPlaying = false;  // the countdown: the turret slides in meanwhile
    Frames(40);
    match->IsPlaying = true;

    auto* water = engine::Engine::FindObjectOfType<ToxicWaterManager>();
    // The water's target doubles as its state here: it is the player while the water is up and
    // empty once it goes down.
    ASSERT_TRUE(FramesUntil([&] { return water->target.Get() == duel.player; }, 20));
    EXPECT_FLOAT_EQ(water->waterLevelTarget, 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return duel.player->Stuns == 1; }, 120))
        << "one glue ball glued the player";
    ASSERT_TRUE(FramesUntil([&] { return duel.player->Health() < 800u; }, 120)) << "the water burns";
    // The 2 s duration is 120 frames, and the limit of 200 leaves room for the time already spent
    // and some slack.
    ASSERT_TRUE(FramesUntil([&] { return !water->target; }, 200)) << "the water goes down after its time";
    EXPECT_EQ(water->waterLevelTarget, 0.0f);
    EXPECT_EQ(brain->glueTurretTreeAI->uses->RemainingUses, 0);

    ASSERT_TRUE(FramesUntil([&] { return water->target.Get() == duel.player; }, 30)) << "and comes up again";
    // The match ends while the water is up again, so there is something to undo. Water and turret
    // must react inside the call, while the player's release gets two frames.
    match->OnComplete.Invoke(false);
    EXPECT_FALSE(water->target) << "the match's end stops the water";
    EXPECT_EQ(water->waterLevelTarget, 0.0f);
    EXPECT_FALSE(look->showing) << "and sends the turret away";
    Frames(2);
    EXPECT_EQ(duel.player->Stuns, 0) << "nobody stays glued";
}

TEST_F(BossBrainTest, TheScientistWithoutATurretInItsLevelStillRaisesTheWater) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());  // the plain arena: no turret, no water
    auto info = BossInfo<ScientistBossInfo>("Scientist");
    Ready(info->glueTurret);
    auto* brain = Think<ScientistBossAI>(duel, info);
    Frames(30);
    // Setup and 30 frames of thinking have to get through without a turret to find. The ability
    // then reports Failure and no glue ball exists.
    EXPECT_EQ(brain->glueTurretTreeAI->AbilityNode()->State(), Custom::AI::NodeState::Failure);
    EXPECT_EQ(engine::Engine::FindObjectOfType<GlueBullet>(), nullptr);
}

TEST_F(BossBrainTest, ThePulseBossRaisesItsShieldForItsTimeAndTheMatchsEndTakesItDown) {
    PlainMatch* match = Match();
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    // The shield is built by hand under the boss and has to be there before the brain is set up,
    // since Setup passes the ability's health to it.
    SceneObject* shieldObject = SceneObject::Create("Shield", &duel.enemy->Owner());
    auto* box = shieldObject->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.3f, 1.8f});
    auto* shield = shieldObject->AddComponent<ShieldController>();
    shield->col = box;
    shield->takeDamage = true;
    Frames(1);
    auto info = BossInfo<PulseAIInfo>("Pulse");
    Ready(info->shieldAbility);
    info->shieldAbility.maxActiveTime = 1.0f;
    info->shieldAbility.health = 500;
    // No uses keeps the weapon switch closed, so the shield is the ability under test.
    info->changeWeaponsAbility.uses = 0;
    Think<PulseBossAI>(duel, info);
    EXPECT_EQ(shield->BaseHealth, 500u);

    ASSERT_TRUE(FramesUntil([&] { return shield->IsActive(); }, 20));
    EXPECT_TRUE(duel.enemy->Invincible);
    // 1 s is 60 frames, so 70 leaves ten frames of slack.
    ASSERT_TRUE(FramesUntil([&] { return !shield->IsActive(); }, 70)) << "down after its time";
    EXPECT_FALSE(duel.enemy->Invincible);
    ASSERT_TRUE(FramesUntil([&] { return shield->IsActive(); }, 40)) << "and up again";

    // Damage equal to the health left brings the shield down within the call, well before its time
    // is up, and the boss must lose its invincibility at the same moment.
    shield->TakeDamage(shield->Health());  // shot down
    EXPECT_FALSE(shield->IsActive());
    EXPECT_FALSE(duel.enemy->Invincible);
    ASSERT_TRUE(FramesUntil([&] { return shield->IsActive(); }, 40));
    // Cancelled while the shield is up, because only then is there an invincibility to clear.
    match->OnCancelGame.Invoke();
    EXPECT_FALSE(shield->IsActive());
    EXPECT_FALSE(duel.enemy->Invincible) << "the match's end leaves no invincible boss";
}

TEST_F(BossBrainTest, TheMachinistSpeedsTheTrainUpAndItsSpeedUpGoesWithTheMatch) {
    PlainMatch* match = Match();
    const Duel duel = SpawnDuel(TestPistol(), TestPistol(), nullptr, "Train Arena");
    auto info = BossInfo<MachinistBossInfo>("Machinist");
    Ready(info->speedUpTrainAblity);
    info->speedUpTrainAblity.duration = 1.0f;
    info->speedUpTrainAblity.forceAmount = 33.0f;
    auto* brain = Think<MachinistAI>(duel, info);
    // The speed-up exists as soon as the brain is set up, with its force and player already filled
    // in, before the ability first runs.
    auto* speedUp = brain->speedUpTranAI->Node()->speedUp.Get();
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->forceAmount, 33.0f);
    EXPECT_EQ(speedUp->player.Get(), duel.player);

    ASSERT_TRUE(FramesUntil([&] { return speedUp->IsSpeedingUp(); }, 20));
    EXPECT_TRUE(Logged("Start speeding"));
    EXPECT_EQ(TrainSpeedManager::Instance()->targetMultiplier, 10.0f);
    ASSERT_TRUE(FramesUntil([&] { return !speedUp->IsSpeedingUp(); }, 70));
    EXPECT_EQ(TrainSpeedManager::Instance()->targetMultiplier, 1.0f);

    // Waits for a second run so that the match ends in the middle of a speed-up, with the
    // multiplier raised.
    ASSERT_TRUE(FramesUntil([&] { return speedUp->IsSpeedingUp(); }, 40));
    // The speed-up is destroyed with the match, so a reference that empties is needed to look at
    // it afterwards. The multiplier resets inside the call, and the object is gone a frame later.
    engine::Ref<MachinistSpeedUpTrain> alive(speedUp);
    match->OnComplete.Invoke(true);
    EXPECT_EQ(TrainSpeedManager::Instance()->targetMultiplier, 1.0f);
    Frames(1);
    EXPECT_FALSE(alive) << "the speed-up goes with the match";
}

}  // namespace
}  // namespace combattest
