#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BossTestSupport.h"
#include "combat/bosses/zevide/PsychoBossAI.h"
#include "combat/bosses/zevide/PsychoGasDamage.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace bosstest {
namespace {

class ZevideGasTest : public BossTest {
protected:
    template <class Gas>
    static Gas* Throw(const char* templ, glm::vec3 from, glm::vec3 to, float seconds) {
        auto* gas = engine::Templates::Instantiate(templ)->GetComponent<Gas>();
        gas->Owner().SetPosition(from);
        gas->EmitAfterReach(seconds, to);
        return gas;
    }
    static int Gases() {
        return static_cast<int>(engine::Engine::FindObjectsOfType<ZevideZerizuvivGas>().size());
    }
    // The boss in its arena with only its gas abilities at work: both stay on their bottom platforms
    // and the boss does not shoot.
    PsychoBossAI& SpawnThrower(std::shared_ptr<ZevideZerizuvivInfo> info, BossDuel* out = nullptr) {
        BossDuel duel = SpawnBoss("Gas Arena", "Zevide Zerizuviv", "", false, std::move(info));
        auto* brain = static_cast<PsychoBossAI*>(duel.brain);
        brain->movementAI.reset();
        brain->shootAI.reset();
        if (out) *out = duel;
        return *brain;
    }
};

TEST_F(ZevideGasTest, ACanisterFliesToItsTargetThenEmitsUndamageableAndGoes) {
    engine::Ref<ZevideZerizuvivGas> gas = Throw<ZevideZerizuvivGas>("Cover Gas", {5, 0, 0}, {0, 0, 0}, 1.0f);
    Frames(30);  // 0.5 s at 5 units a second: half way
    EXPECT_NEAR(gas->Owner().Position().x, 2.5f, 0.1f);
    EXPECT_FALSE(gas->playing);
    Frames(40);
    ASSERT_TRUE(gas);
    EXPECT_TRUE(gas->playing);
    EXPECT_TRUE(gas->particles->IsEmitting());
    EXPECT_FALSE(gas->render->ActiveSelf()) << "the canister is gone, the smoke is out";
    const uint64_t health = gas->Health();
    gas->TakeDamage(1000);
    EXPECT_EQ(gas->Health(), health) << "emitting smoke cannot be shot";
    Frames(62);
    EXPECT_FALSE(gas) << "the cloud goes when its emission ends";
    EXPECT_EQ(engine::Engine::FindObjectsOfType<engine::ParticleSystem>().empty(), false)
        << "the smoke already out drifts off on its own";
    Frames(60 * 3);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<engine::ParticleSystem>().empty());
}

TEST_F(ZevideGasTest, ACanisterShotDownOnTheWayNeverEmits) {
    engine::Ref<ZevideZerizuvivGas> gas = Throw<ZevideZerizuvivGas>("Cover Gas", {5, 0, 0}, {0, 0, 0}, 1.0f);
    Frames(10);
    gas->TakeDamage(gas->Health());
    Frames(1);
    EXPECT_FALSE(gas);
    EXPECT_EQ(Gases(), 0);
}

struct DamageCase {
    std::string name;
    float abilityDamagePerSecond;  // as the asset has it
    uint64_t perFrame;             // at 60 frames a second
};

class GasDamagePerFrameTest : public ZevideGasTest, public testing::WithParamInterface<DamageCase> {};

// The whole part of the rate times the frame time, every frame; the fraction is never carried, and a
// frame of no damage still counts as time in the gas.
TEST_P(GasDamagePerFrameTest, DealsTheTruncatedDamageOfEachFrameAndCountsItsTime) {
    const DamageCase& c = GetParam();
    auto info = LoadInfo<ZevideZerizuvivInfo>("Data/Enemies/ZevideZerizuviv");
    info->damageAbility.damagePerSecond = c.abilityDamagePerSecond;
    info->damageAbility.emitTime = 1.0f;
    info->damageAbility.healthPercentageToActivate = 1.01f;
    info->coverAbility.uses = 0;
    info->coverEnemyAbility.uses = 0;
    BossDuel duel;
    PsychoBossAI* brain = &SpawnThrower(info, &duel);
    duel.player->Stuns = 1;
    duel.player->SetBaseHealth(100000);
    const uint64_t start = duel.player->Health();
    int frames = 0;
    uint64_t lastDamage = 0;
    bool subscribed = false;
    for (int i = 0; i < 60 * 6 && !subscribed; ++i) {
        Frames(1);
        for (auto* gas : engine::Engine::FindObjectsOfType<PsychoGasDamage>()) {
            // Every cloud lands on one of the player's platforms: stand the player in this one.
            gas->targetPosition = glm::vec3(duel.player->Owner().Position());
            gas->OnDealDamage.Subscribe([&](uint64_t d) {
                ++frames;
                lastDamage = d;
            });
            subscribed = true;
        }
    }
    ASSERT_TRUE(subscribed) << "the boss threw its damaging gas";
    const float before = brain->TotalTimeInsideGas();
    EXPECT_FLOAT_EQ(before, 1.0f) << "the emit time counts when the gas is released";
    Frames(60 * 5);  // the flight across the arena and the emission
    EXPECT_GT(frames, 55);
    EXPECT_EQ(lastDamage, c.perFrame);
    EXPECT_EQ(start - duel.player->Health(), c.perFrame * static_cast<uint64_t>(frames));
    EXPECT_NEAR(brain->damageGasAI->TimeInsideGas - before, frames / 60.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, GasDamagePerFrameTest,
                         testing::Values(DamageCase{"TenthOfAUnitDealsNothing", 0.1f, 0},
                                         DamageCase{"HundredDealsOneAFrame", 100.0f, 1},
                                         DamageCase{"ThousandDealsSixteenAFrame", 1000.0f, 16}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ZevideGasTest, TheMatchEndStopsAThrowUnderWayAndTheCloudsInTheAir) {
    auto info = LoadInfo<ZevideZerizuvivInfo>("Data/Enemies/ZevideZerizuviv");
    info->throwTime = 2.0f;
    BossDuel duel = SpawnBoss("Gas Arena", "Zevide Zerizuviv", "", true, info);
    auto* brain = static_cast<PsychoBossAI*>(duel.brain);
    ASSERT_TRUE(FramesUntil([&] { return brain->defaultGasAI->Node()->running; }, 120));
    Throw<ZevideZerizuvivGas>("Cover Gas", {5, 0, 0}, {0, 0, 0}, 10.0f);
    duel.match->StopGame();  // as the match does when it ends
    duel.match->Complete(false);
    Frames(60 * 3);
    EXPECT_EQ(Gases(), 0) << "no gas is released after the match, none stays";
    EXPECT_FALSE(brain->defaultGasAI->Node()->running);
}

// Throw after throw the boss's clouds come from its pool: the same few objects, each back as new (its
// canister whole and shown, nothing emitting) when it is thrown again.
TEST_F(ZevideGasTest, ThrownCloudsComeBackFromThePoolAsNew) {
    auto info = LoadInfo<ZevideZerizuvivInfo>("Data/Enemies/ZevideZerizuviv");
    info->throwTime = 0.1f;
    info->coverAbility.cooldown = 0.0f;
    info->coverAbility.emitTime = 0.5f;
    info->coverEnemyAbility.uses = 0;
    info->damageAbility.uses = 0;
    SpawnThrower(info);
    int reused = 0;
    std::set<uint64_t> seen, active;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        std::set<uint64_t> now;
        for (ZevideZerizuvivGas* gas : engine::Engine::FindObjectsOfType<ZevideZerizuvivGas>()) {
            now.insert(gas->InstanceId());
            if (active.count(gas->InstanceId()) || !seen.count(gas->InstanceId())) continue;
            // A cloud seen before, just thrown again.
            ++reused;
            EXPECT_EQ(gas->Health(), gas->BaseHealth);
            EXPECT_TRUE(gas->render->ActiveSelf());
            EXPECT_FALSE(gas->playing);
            EXPECT_FALSE(gas->particles->IsPlaying()) << "its old smoke is not thrown along";
        }
        seen.insert(now.begin(), now.end());
        active = now;
    }
    EXPECT_GE(reused, 2);
    EXPECT_LE(seen.size(), 2u) << "no cloud is made once the pool holds enough";
}

}  // namespace
}  // namespace bosstest
