#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BrainTestSupport.h"
#include "combat/PlatformManager.h"
#include "combat/ai/BossAIBase.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace braintest {
namespace {

class SimplePlayerAITest : public BrainTest {
protected:
    void SetUp() override {
        BrainTest::SetUp();
        match = engine::SceneObject::Create("GameManager")->AddComponent<combattest::PlainMatch>();
        match->IsPlaying = true;
        // Calm by default: no hop of its own, no shot; each test turns on what it looks at.
        brain->_agility = 0.0f;
        brain->_baseWaitTime = 1000.0f;
        brain->_waitTimeError = 0.0f;
        brain->_reactionTime = 0.0f;
        brain->error = 0.0f;
        brain->_confidence = 0.0f;
        brain->_accuracy = 1.0f;
        duel.enemy->OnUp.Subscribe(*duel.enemy, [this] { hops += "U"; });
        duel.enemy->OnDown.Subscribe(*duel.enemy, [this] { hops += "D"; });
        duel.enemy->Weapon()->OnBulletShotMoreInfo.Subscribe(
            *duel.enemy,
            [this](glm::vec2 from, glm::vec2 d, BulletSuperBase&) { shots.emplace_back(from, d); });
    }

    SimplePlayerAI& AddBrain() {
        auto* ai = duel.enemy->Owner().AddComponent<BossAIBase>();
        ai->Target = duel.player;
        ai->Setup();
        return *ai;
    }

    static void RunFor(float seconds) {
        const float end = engine::Time::ScaledTime() + seconds;
        FramesUntil([&] { return engine::Time::ScaledTime() >= end; }, 100000);
    }

    combattest::PlainMatch* match = nullptr;
    std::string hops;
    std::vector<std::pair<glm::vec2, glm::vec2>> shots;  // (muzzle, direction)
};

TEST_F(SimplePlayerAITest, SetupTakesTheTuningAndItsCharacter) {
    brain->_agility = 0.25f;
    brain->_shootAutoMinTime = 0.75f;
    SimplePlayerAI& ai = AddBrain();
    EXPECT_TRUE(Logged("setup"));
    EXPECT_EQ(ai.Player.Get(), duel.enemy);
    EXPECT_EQ(ai.Info, brain);
    EXPECT_EQ(ai.Agility(), 0.25f);
    EXPECT_EQ(ai._shootAutoMinTime, 0.75f);
    EXPECT_EQ(ai.MaxFailShootDistance(), 5.0f);
}

struct HopCase {
    std::string name;
    float agility, waitTime, reaction;
    bool preparing;   // right after the landing
    float quietFor;   // no hop this long
    float hopWithin;  // and a hop by then
};

class SimplePlayerAIHopTest : public SimplePlayerAITest, public testing::WithParamInterface<HopCase> {};

// After landing (the fight start counts as one) the brain waits its time on the platform, or with
// agility it decides at once to hop after its reaction time.
TEST_P(SimplePlayerAIHopTest, HopsAfterItsTimeOnThePlatform) {
    const HopCase& c = GetParam();
    brain->_agility = c.agility;
    brain->_baseWaitTime = c.waitTime;
    brain->_reactionTime = c.reaction;
    SimplePlayerAI& ai = AddBrain();
    match->OnFightStart.Invoke();
    EXPECT_EQ(ai.PreparingToMove, c.preparing);
    EXPECT_EQ(ai.WaitingTime, c.waitTime);
    RunFor(c.quietFor);
    EXPECT_EQ(hops, "");
    RunFor(c.hopWithin - c.quietFor);
    EXPECT_EQ(hops, "U") << "from the bottom platform the only way is up";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimplePlayerAIHopTest,
    testing::Values(HopCase{"NoAgilityWaitsOutItsTime", 0.0f, 1.0f, 0.0f, false, 0.9f, 1.2f},
                    HopCase{"NoAgilityAddsItsReaction", 0.0f, 0.5f, 0.5f, false, 0.9f, 1.2f},
                    HopCase{"FullAgilityHopsAfterItsReaction", 1.0f, 1000.0f, 0.5f, true, 0.4f, 0.7f}),
    [](const auto& info) { return info.param.name; });

TEST_F(SimplePlayerAITest, FromTheTopGoesDownAndNothingMovesWhileTheMatchIsNotPlaying) {
    const int top = duel.enemy->Platforms()->Count() - 1;
    StandOn(*duel.enemy, top);
    brain->_agility = 1.0f;
    brain->_reactionTime = 0.1f;
    brain->_confidence = 1.0f;
    brain->_triggerTime = 0.2f;
    SimplePlayerAI& ai = AddBrain();
    hops.clear();
    match->IsPlaying = false;
    match->OnFightStart.Invoke();
    RunFor(1.0f);
    EXPECT_EQ(hops, "");
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(ai.PreparingToMove);

    match->IsPlaying = true;
    match->OnFightStart.Invoke();
    RunFor(0.15f);
    EXPECT_EQ(hops, "D");
}

struct ShotCase {
    std::string name;
    bool automatic;
    float confidence;
    bool shoots;
};

class SimplePlayerAIShotTest : public SimplePlayerAITest, public testing::WithParamInterface<ShotCase> {};

// Confidence decides whether it pulls the trigger; with full accuracy every bullet goes at the target.
TEST_P(SimplePlayerAIShotTest, ShootsAtTheTargetAsConfidentAsItIs) {
    const ShotCase& c = GetParam();
    duel.enemy->Weapon()->InfoBase->isAutomatic = c.automatic;
    brain->_confidence = c.confidence;
    brain->_triggerTime = 0.2f;
    brain->_shootAutoMinTime = 0.3f;
    brain->_shootReactionTime = 0.1f;
    AddBrain();
    RunFor(1.0f);
    EXPECT_EQ(!shots.empty(), c.shoots);
    // The muzzle swings with the aim after the first shot of a pause, so a shot is only roughly on the line
    // from where it left.
    const glm::vec3 target = duel.player->Owner().Position();
    for (const auto& [from, d] : shots)
        EXPECT_GT(glm::dot(d, glm::normalize(glm::vec2(target.x, target.y) - from)), 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimplePlayerAIShotTest,
                         testing::Values(ShotCase{"SemiAutomaticSure", false, 1.0f, true},
                                         ShotCase{"SemiAutomaticNever", false, 0.0f, false},
                                         ShotCase{"AutomaticSure", true, 1.0f, true},
                                         ShotCase{"AutomaticNever", true, 0.0f, false}),
                         [](const auto& info) { return info.param.name; });

// Full accuracy aims straight at the target; less aims at a point up to 5 units right of it and 5 above
// or below it, scaled by the accuracy missing.
TEST_F(SimplePlayerAITest, AimMissesRightwardsAndUpOrDownAsAccuracyFalls) {
    SimplePlayerAI& ai = AddBrain();
    const glm::vec3 t3 = duel.player->Owner().Position() - duel.enemy->Weapon()->ShootPosition()->Position();
    const glm::vec2 toTarget(t3.x, t3.y);
    for (const float accuracy : {1.0f, 0.4f, 0.0f}) {
        ai._accuracy = accuracy;
        for (int i = 0; i < 50; ++i) {
            // The same draws the brain is about to make.
            engine::RandomSource draws = engine::Random::Global();
            const float ex = draws.Range(0.0f, 5.0f), ey = draws.Range(-5.0f, 5.0f);
            const glm::vec2 expected = glm::normalize(toTarget + (1.0f - accuracy) * glm::vec2(ex, ey));
            const glm::vec2 aim = ai.Aim();
            EXPECT_NEAR(aim.x, expected.x, 1e-5f) << accuracy;
            EXPECT_NEAR(aim.y, expected.y, 1e-5f) << accuracy;
        }
    }
}

// A hop cut short when the character dies, or when its object is switched off, must not leave the brain
// waiting for it; and a removed brain no longer listens to the fight start.
TEST_F(SimplePlayerAITest, AnInterruptedHopLeavesNoBrainWaiting) {
    brain->_agility = 1.0f;
    brain->_reactionTime = 0.5f;
    SimplePlayerAI& ai = AddBrain();
    match->OnFightStart.Invoke();
    ASSERT_TRUE(ai.PreparingToMove);
    duel.enemy->OnDeath.Invoke();
    EXPECT_FALSE(ai.PreparingToMove);
    RunFor(0.7f);
    EXPECT_EQ(hops, "");

    match->OnFightStart.Invoke();
    ASSERT_TRUE(ai.PreparingToMove);
    duel.enemy->Owner().SetActive(false);
    duel.enemy->Owner().SetActive(true);
    EXPECT_FALSE(ai.PreparingToMove);

    engine::Engine::Destroy(ai);
    Frames(1);
    match->OnFightStart.Invoke();
    RunFor(0.7f);
    EXPECT_EQ(hops, "");
}

}  // namespace
}  // namespace braintest
