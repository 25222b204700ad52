/*
 * Drives the rat boss's laser machines one ability at a time, with the brain switched off so that
 * nothing is placed unless a test evaluates a node. A placed machine slides in, charges and then
 * damages the player on each frame the beam meets him. When its health reaches zero it stops,
 * falls, explodes and returns to the boss's pool, freeing its platform. The tests follow that life
 * cycle and check the damage arithmetic, the limits on how many lasers may stand at once, and the
 * effect of the match's end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossTestSupport.h"
#include "combat/PlatformManager.h"
#include "combat/bosses/rat/LaserMachine.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "combat/bosses/rat/RatBossAI.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace bosstest {
namespace {

using Custom::AI::NodeState;

// Loads the boss's real data for each test and changes it in memory before the boss is spawned
// from it.
class RatLaserTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        info = LoadInfo<RatAIInfo>("Data/Enemies/RatBoss");
        for (BossAbility* a : std::vector<BossAbility*>{&info->attackAbility, &info->specialAttackAbility,
                                                        &info->defensiveAbility}) {
            // A threshold just above one lets a boss at full health use the ability, and with no
            // cooldown it can be evaluated again at once.
            a->healthPercentageToActivate = 1.01f;
            a->cooldown = 0.0f;
        }
    }
    BossDuel Spawn(bool withMatch = false) {
        BossDuel duel = SpawnBoss("Rat Arena", "Rat Boss", "", withMatch, info);
        duel.brain->SetEnabled(false);  // the test places the lasers
        // The stun keeps the player where he is, and the large health pool lets him outlast many
        // seconds of beam.
        duel.player->Stuns = 1;
        duel.player->SetBaseHealth(100000);
        return duel;
    }
    static RatBossAI& Brain(const BossDuel& duel) { return *static_cast<RatBossAI*>(duel.brain); }
    // Until the machine's beam damages (slide-in, charge and the delay before the first damage).
    static bool UntilDamaging(LaserMachine& machine) {
        // Gives up after five seconds and returns false, so callers assert on the result.
        return FramesUntil([&] { return machine.canDamage; }, 60 * 5);
    }
    std::shared_ptr<RatAIInfo> info;
};

// One row of the damage table. The damage per frame is the whole part of a sixtieth of the damage
// per second: 1000 gives 16 (from 16.67), 100 gives 1 (from 1.67) and 20 gives 0 (from 0.33).
struct BeamCase {
    std::string name;
    bool defensive;
    float damagePerSecond;
    uint64_t perFrame;  // at 60 frames a second
    bool counted;       // in the boss's time inside lasers
};

class BeamDamageTest : public RatLaserTest, public testing::WithParamInterface<BeamCase> {};

// An attack beam is placed by evaluating the boss's attack, a defensive one is instantiated from
// its template and set by hand. Both are then measured over exactly 60 frames once they damage.
TEST_P(BeamDamageTest, EachFrameDealsTheWholePartOfItsDamageAndOnlyAttackBeamsCount) {
    const BeamCase& c = GetParam();
    BossDuel duel = Spawn();
    LaserMachine* machine = nullptr;
    if (c.defensive) {
        machine = engine::Templates::Instantiate("Defensive Laser")->GetComponent<LaserMachine>();
        machine->InitDefensiveMode(*duel.boss, 400);
        // Aimed at the player instead of rising to the middle.
        machine->startPosition = {-3.0f, duel.player->Owner().Position().y + 0.4f, 0.0f};
        // The machine is put straight at its start position and told to shoot, which leaves out
        // the movement a defensive laser would otherwise make.
        machine->Owner().SetPosition(machine->startPosition);
        machine->shooting = true;
    } else {
        info->attackAbility.damagePerSecond = static_cast<uint64_t>(c.damagePerSecond);
        auto& attack = *Brain(duel).attackAI;
        // The rate is written to the loaded data and to the ability the attack node holds, so the
        // node uses it even if the two are separate objects.
        attack.ability->damagePerSecond = static_cast<uint64_t>(c.damagePerSecond);
        attack.Evaluate();
        machine = engine::Engine::FindObjectsOfType<LaserMachine>().front();
    }
    ASSERT_TRUE(UntilDamaging(*machine));
    int damaging = 0;
    float reported = 0.0f;
    machine->OnDealDamage.Subscribe([&](PlayerController&, float d) {
        ++damaging;
        reported = d;
    });
    // Health and time are read after the beam has begun to damage, so only the differences over
    // the next 60 frames count.
    const uint64_t before = duel.player->Health();
    const float timeBefore = Brain(duel).TimeInsideLaser();
    Frames(60);
    EXPECT_EQ(damaging, 60) << "the beam meets the player every frame";
    // The event reports the unrounded amount, 16.67 for the first row, although the player loses
    // 16.
    EXPECT_NEAR(reported, c.damagePerSecond / 60.0f, 1e-3f);
    // Fractions are dropped each frame and not carried over: 1000 a second costs 960 health in 60
    // frames, and 20 a second costs nothing.
    EXPECT_EQ(before - duel.player->Health(), 60 * c.perFrame);
    EXPECT_NEAR(Brain(duel).TimeInsideLaser() - timeBefore, c.counted ? 1.0f : 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, BeamDamageTest,
                         testing::Values(BeamCase{"AttackThousandSixteenAFrame", false, 1000.0f, 16, true},
                                         BeamCase{"AttackHundredOneAFrame", false, 100.0f, 1, true},
                                         BeamCase{"DefensiveTwentyNothing", true, 20.0f, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RatLaserTest, AMachineShotDownMidBeamStopsFallsAndExplodesWhereItLands) {
    BossDuel duel = Spawn();
    Brain(duel).attackAI->Evaluate();
    engine::Ref<LaserMachine> machine = engine::Engine::FindObjectsOfType<LaserMachine>().front();
    ASSERT_TRUE(UntilDamaging(*machine));
    const uint64_t health = duel.player->Health();
    // Damage equal to the remaining health kills the machine exactly, with the beam already on the
    // player.
    machine->TakeDamage(machine->Health());
    EXPECT_FALSE(machine->canDamage);
    EXPECT_FALSE(machine->renderer.isShooting);
    Frames(1);
    EXPECT_EQ(duel.player->Health(), health) << "a dead beam deals nothing";
    EXPECT_FALSE(Brain(duel).controller->attackLaserPlatforms[0]) << "the platform is free again";
    const float y = machine->Owner().Position().y;
    Frames(30);
    EXPECT_LT(machine->Owner().Position().y, y) << "it falls";
    // The model disappears with the explosion while the machine's object stays active a while
    // longer, so the two are checked separately.
    ASSERT_TRUE(FramesUntil([&] { return !machine->renderer.model; }, 60 * 4)) << "it explodes on landing";
    ASSERT_TRUE(machine->Owner().ActiveInHierarchy());
    Frames(60 * 5);
    // Accepts either outcome, the object destroyed or merely switched off as it is when pooled.
    EXPECT_FALSE(machine && machine->Owner().ActiveInHierarchy()) << "gone five seconds after its death";
}

// A machine that died goes back to the boss's pool; the next placement takes it out whole: full
// health, its model back and hovering, standing still where it is placed, its beam charging again.
TEST_F(RatLaserTest, AMachineBackFromThePoolIsPlacedAsNew) {
    BossDuel duel = Spawn();
    RatBossAI& brain = Brain(duel);
    brain.attackAI->Evaluate();
    engine::Ref<LaserMachine> machine = engine::Engine::FindObjectsOfType<LaserMachine>().front();
    // The id identifies the machine across its stay in the pool, where a fresh instance would have
    // another.
    const uint64_t id = machine->InstanceId();
    ASSERT_TRUE(UntilDamaging(*machine));
    machine->TakeDamage(machine->Health());
    ASSERT_TRUE(FramesUntil([&] { return !machine->Owner().ActiveInHierarchy(); }, 60 * 10));
    // The pooled machine still exists but is inactive, and this search leaves inactive objects
    // out.
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<LaserMachine>().empty());

    Frames(1);
    brain.attackAI->Evaluate();
    ASSERT_EQ(brain.attackAI->AbilityNode()->State(), NodeState::Success);
    auto placed = engine::Engine::FindObjectsOfType<LaserMachine>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.front()->InstanceId(), id) << "the pooled machine, not a new one";
    LaserMachine& again = *placed.front();
    EXPECT_EQ(again.Health(), again.BaseHealth);
    ASSERT_TRUE(again.renderer.model);
    EXPECT_TRUE(again.renderer.model->ActiveSelf());
    EXPECT_EQ(again.Owner().Rotation(), 0.0f);
    EXPECT_FALSE(again.canDamage);
    ASSERT_TRUE(UntilDamaging(again)) << "it slides in, charges and fires as a new one";
    // The earlier death set the machine falling. Staying near its start height shows that this
    // state did not come back with it.
    EXPECT_NEAR(again.Owner().Position().y, again.startPosition.y, 0.15f) << "it does not fall";
    const uint64_t before = duel.player->Health();
    Frames(10);
    EXPECT_LT(duel.player->Health(), before);
}

TEST_F(RatLaserTest, OneAttackLaserPerPlatformAndOneDefensiveLaserAtATime) {
    BossDuel duel = Spawn();
    RatBossAI& brain = Brain(duel);
    auto lasers = [] { return engine::Engine::FindObjectsOfType<LaserMachine>().size(); };
    brain.attackAI->Evaluate();
    EXPECT_EQ(lasers(), 1u);
    // The time of the last use is kept to show that a placement that fails does not start the
    // cooldown again.
    const float cooldownStart = brain.attackAI->cooldown->LastTime;
    Frames(1);
    brain.attackAI->Evaluate();
    EXPECT_EQ(brain.attackAI->AbilityNode()->State(), NodeState::Failure) << "this platform has its laser";
    EXPECT_EQ(brain.attackAI->cooldown->LastTime, cooldownStart) << "a failed placement is no use";
    brain.specialAttackAI->Evaluate();
    // The first laser stands on one platform and the special attack adds two more, which makes
    // three.
    EXPECT_EQ(lasers(), 3u) << "the special attack fills the other platforms";
    Frames(1);
    brain.specialAttackAI->Evaluate();
    EXPECT_EQ(brain.specialAttackAI->AbilityNode()->State(), NodeState::Failure);
    brain.defensiveLaserAI->Evaluate();
    Frames(1);
    brain.defensiveLaserAI->Evaluate();
    // Two evaluations add just one laser, 3 + 1 = 4, because the second finds a defensive laser
    // already standing.
    EXPECT_EQ(lasers(), 4u);
    EXPECT_EQ(brain.defensiveLaserAI->AbilityNode()->State(), NodeState::Failure);
}

TEST_F(RatLaserTest, AMachineToldOfTheMatchsEndStopsASecondLater) {
    BossDuel duel = Spawn();
    Brain(duel).attackAI->Evaluate();
    LaserMachine* machine = engine::Engine::FindObjectsOfType<LaserMachine>().front();
    ASSERT_TRUE(UntilDamaging(*machine));
    machine->StopLaserOnCompletion(true);
    // 54 frames are 0.9 seconds, just before the stop. Ten more make about 1.07 seconds, just
    // after it.
    Frames(54);
    EXPECT_TRUE(machine->canDamage);
    Frames(10);
    EXPECT_FALSE(machine->canDamage);
}

TEST_F(RatLaserTest, TheMatchsEndKillsEveryLaser) {
    BossDuel duel = Spawn(true);
    RatBossAI& brain = Brain(duel);
    brain.specialAttackAI->Evaluate();
    brain.defensiveLaserAI->Evaluate();
    // Three seconds let the lasers get under way before the match ends.
    Frames(60 * 3);
    duel.match->StopGame();
    duel.match->Complete(true);
    for (LaserMachine* machine : engine::Engine::FindObjectsOfType<LaserMachine>()) {
        EXPECT_EQ(machine->Health(), 0u);
        EXPECT_FALSE(machine->canDamage);
    }
    EXPECT_FALSE(brain.controller->hasDefensiveLaser);
    // Six seconds cover the five a dead machine stays around, so none may be active afterwards.
    Frames(60 * 6);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<LaserMachine>().empty());
}

}  // namespace
}  // namespace bosstest
