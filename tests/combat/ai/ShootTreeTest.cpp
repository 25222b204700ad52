/*
 * Checks how the enemy's shooting tree aims, how often it looks at its opponent and how often it
 * pulls the trigger. The aiming and sampling tests drive a ShootNode directly, while the trigger
 * tests evaluate the whole tree once a frame. Shots are observed through the weapon's events, and
 * the aim is compared with a direction worked out from the node's stored target position and the
 * muzzle. Tuning values are set on the shared brain before the tree is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BrainTestSupport.h"
#include "combat/ai/ShootTreeAI.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfo.h"
#include "combat/weapons/WeaponInfoAutomatic.h"
#include "platform/core/Random.h"

namespace braintest {
namespace {

using Custom::AI::NodeState;

class ShootTest : public BrainTest {
protected:
    // Evaluates the node and returns the direction the weapon was asked to fire along.
    std::optional<glm::vec2> ShotDirection(ShootTreeAI::ShootNode& node) {
        std::optional<glm::vec2> direction;
        WeaponBase& weapon = *duel.enemy->Weapon();
        // The handler writes to a local variable, so it has to be unsubscribed before this method
        // returns. The result stays empty if no bullet leaves, which is why callers assert it
        // before use.
        const auto sub = weapon.OnBulletShot.Subscribe([&](glm::vec2 d) { direction = d; });
        EXPECT_EQ(node.Evaluate(), NodeState::Success);
        weapon.OnBulletShot.Unsubscribe(sub);
        return direction;
    }
    static void ExpectDirection(glm::vec2 actual, glm::vec3 aim, glm::vec3 muzzle) {
        // Normalised in three dimensions before z is dropped, so a difference in depth between aim
        // and muzzle would shorten the expected x and y.
        const glm::vec3 d = glm::normalize(aim - muzzle);
        EXPECT_NEAR(actual.x, d.x, 1e-5f);
        EXPECT_NEAR(actual.y, d.y, 1e-5f);
    }
};

TEST_F(ShootTest, PerfectAccuracyAimsExactlyAtTheSampledPosition) {
    brain->accuracy = 1.0f;
    ShootTreeAI tree(duel.enemy, duel.player);
    ShootTreeAI::ShootNode node(&tree, duel.enemy, duel.player);
    EXPECT_EQ(node.oldTargetPosition, duel.player->Owner().Position()) << "sampled when built";
    for (int shot = 0; shot < 3; ++shot) {
        Frames(12);
        // Read after the frames have run and just before the shot, so that the expected line
        // starts where the bullet does.
        const glm::vec3 muzzle = duel.enemy->ShootPosition()->Position();
        const auto direction = ShotDirection(node);
        ASSERT_TRUE(direction);
        ExpectDirection(*direction, node.oldTargetPosition, muzzle);
    }
}

// The two accuracies differ in each row, so using the wrong one would give a different scale. With
// 0.75 on the ground and 1 in the air, the ground case must let through 0.25 of the error, not 0.
struct ErrorCase {
    std::string name;
    bool airborne;
    float accuracy, airAccuracy;
    float errorScale;  // the share of the drawn error that reaches the aim point
};

class ShootErrorTest : public ShootTest, public testing::WithParamInterface<ErrorCase> {};

// The error is drawn as x in [0, offset] then y in [-offset, offset], scaled by (1 - accuracy); the
// accuracy in force is the air accuracy while the shooter is off the ground.
TEST_P(ShootErrorTest, AimErrorFollowsTheDrawsAndTheAccuracyInForce) {
    const ErrorCase& c = GetParam();
    brain->accuracy = c.accuracy;
    brain->airAccuracy = c.airAccuracy;
    brain->shootFailOffset = 2.5f;
    ShootTreeAI tree(duel.enemy, duel.player);
    ShootTreeAI::ShootNode node(&tree, duel.enemy, duel.player);
    if (c.airborne) {
        duel.enemy->Up();
        // The seed loop runs no frames, so once the shooter has left the ground it stays airborne
        // for all five shots.
        ASSERT_TRUE(FramesUntil([&] { return !duel.enemy->OnGround(); }, 10));
    }
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        engine::RandomSource draws(seed);
        // Two separate statements keep the draws in the node's order, x before y; swapping them
        // would give other numbers from the same seed. The limits repeat the shootFailOffset set
        // above.
        const float ex = draws.Range(0.0f, 2.5f);
        const float ey = draws.Range(-2.5f, 2.5f);
        const glm::vec3 aim = node.oldTargetPosition + glm::vec3(ex, ey, 0.0f) * c.errorScale;
        const glm::vec3 muzzle = duel.enemy->ShootPosition()->Position();
        // No time passes between the rounds, so the last shot is moved far into the past to keep
        // the weapon's own cooldown from blocking the next one.
        duel.enemy->Weapon()->lastShootTime = -1e9f;
        // Seeded directly before the evaluation, so that the node's first two draws match the pair
        // drawn above.
        engine::Random::Seed(seed);
        const auto direction = ShotDirection(node);
        ASSERT_TRUE(direction);
        ExpectDirection(*direction, aim, muzzle);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ShootErrorTest,
                         testing::Values(ErrorCase{"NoAccuracyOnGround", false, 0.0f, 1.0f, 1.0f},
                                         ErrorCase{"PartAccuracyOnGround", false, 0.75f, 1.0f, 0.25f},
                                         ErrorCase{"AirAccuracyInTheAir", true, 0.0f, 1.0f, 0.0f},
                                         ErrorCase{"NoAirAccuracyInTheAir", true, 1.0f, 0.0f, 1.0f}),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// The two counts bracket the moment of the new sample: at 0.5 s the old position must still hold
// after 27 frames and the new one be there by 31.
struct SampleCase {
    std::string name;
    float interval;
    int framesStillOld;  // after the opponent moved
    int framesUpdated;
};

class ShootSampleTest : public ShootTest, public testing::WithParamInterface<SampleCase> {};

// The node is never evaluated here; running frames alone has to bring the new sample.
TEST_P(ShootSampleTest, TheOpponentIsSampledAtTheShootReactionInterval) {
    const SampleCase& c = GetParam();
    brain->_shootReactionTime = c.interval;
    ShootTreeAI tree(duel.enemy, duel.player);
    ShootTreeAI::ShootNode node(&tree, duel.enemy, duel.player);
    const float before = node.oldTargetPosition.x;
    duel.player->Owner().SetPosition(duel.player->Owner().Position() + glm::vec3(0.5f, 0.0f, 0.0f));
    // With a zero interval the first frame may already take the new position, so there is no old
    // value to check.
    if (c.framesStillOld > 0) {
        Frames(c.framesStillOld);
        EXPECT_FLOAT_EQ(node.oldTargetPosition.x, before);
    }
    // Both counts start at the opponent's move, so only the difference is run: 7 - 4 = 3 more
    // frames in the 0.1 s case.
    Frames(c.framesUpdated - c.framesStillOld);
    EXPECT_NEAR(node.oldTargetPosition.x, before + 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, ShootSampleTest,
                         testing::Values(SampleCase{"EveryFrameAtZero", 0.0f, 0, 1},
                                         SampleCase{"EveryTenthOfASecond", 0.1f, 4, 7},
                                         SampleCase{"EveryHalfSecond", 0.5f, 27, 31}),
                         [](const testing::TestParamInfo<SampleCase>& info) { return info.param.name; });

struct TriggerCase {
    std::string name;
    bool automatic;
    int32_t bullets;
    int expectedShots;  // over 61 evaluations, one a frame, with a trigger cooldown of 0.5 s
};

class ShootTriggerTest : public ShootTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(ShootTriggerTest, OnlyAnAutomaticIgnoresTheTriggerCooldown) {
    const TriggerCase& c = GetParam();
    std::shared_ptr<WeaponInfoBase> weapon;
    if (c.automatic) {
        auto rifle = std::make_shared<WeaponInfoAutomatic>();
        rifle->model = "Rifle Model";
        rifle->bulletTemplate = "Rifle Bullet";
        rifle->isAutomatic = true;
        weapon = rifle;
    } else {
        weapon = TestPistol();
    }
    weapon->shootCooldown = 0.0f;  // only the tree holds the trigger back
    // Far more than the 61 shots possible, so a full magazine cannot run out and end the count
    // early.
    weapon->capacity = 1000;
    duel.enemy->SetWeapon(weapon->CreateWeapon(duel.enemy));
    // Set on the weapon once created, so the empty case starts with 0 bullets despite the large
    // capacity.
    duel.enemy->Weapon()->currentBullets = c.bullets;
    brain->triggerCooldown = 0.5f;

    ShootTreeAI tree(duel.enemy, duel.player);
    int shots = 0;
    duel.enemy->Weapon()->OnShoot.Subscribe([&](int32_t, int32_t) { ++shots; });
    for (int frame = 0; frame < 61; ++frame) {
        // Goes through the whole tree instead of a bare ShootNode, since the hold on the trigger
        // is what is being counted. One frame follows each evaluation, so the cooldown has time to
        // run down.
        tree.Evaluate();
        Frames(1);
    }
    EXPECT_EQ(shots, c.expectedShots);
}

INSTANTIATE_TEST_SUITE_P(Table, ShootTriggerTest,
                         testing::Values(TriggerCase{"SingleFiresOncePerTriggerCooldown", false, 1000, 2},
                                         TriggerCase{"AutomaticFiresAtEveryEvaluation", true, 1000, 61},
                                         TriggerCase{"EmptyMagazineHoldsFire", false, 0, 0}),
                         [](const testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace braintest
