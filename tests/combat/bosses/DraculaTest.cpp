/*
 * Checks the teleport and the lights of the Dracula boss in his own arena. The brain is set up but
 * disabled, so trees run only when a test evaluates them, and frames then carry their effects on.
 * Teleport destinations are random and are judged by counts over many draws. The lights belong to
 * the arena, not to the boss, so the tests also check that they come back when the match ends or
 * the boss goes while they are out.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "BossTestSupport.h"
#include "combat/bosses/dracula/DraculaAIInfo.h"
#include "combat/bosses/dracula/DraculaBossAI.h"
#include "combat/bosses/dracula/EnvironmentDraculaLights.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light2D.h"
#include "platform/render/ShapeRenderer.h"

namespace bosstest {
namespace {

class DraculaTest : public BossTest {
protected:
    // An info passed in must be tuned beforehand, since the brain is set up from it before this
    // returns.
    BossDuel SpawnDracula(bool withMatch, std::shared_ptr<DraculaAIInfo> info = nullptr) {
        if (!info) info = LoadInfo<DraculaAIInfo>("Data/Enemies/Dracula");
        BossDuel duel = SpawnBoss("Dracula Arena", "Dracula", "", withMatch, info);
        duel.brain->SetEnabled(false);  // the test evaluates the trees itself
        return duel;
    }
    static EnvironmentDraculaLights& Lights() {
        // Takes the first one found, so the arena must be spawned before this is called.
        return *engine::Engine::FindObjectsOfType<EnvironmentDraculaLights>().front();
    }
    static float Intensity(const EnvironmentDraculaLights::LightControllerInfo& l) {
        return l.light->intensity;
    }
};

// ---- the teleport's destination ---------------------------------------------------------------------

struct DrawCase {
    std::string name;
    int standOn;               // platform index, -1: between platforms
    std::array<bool, 3> shot;  // platforms under the player's fire
    bool ignoreEnemyBullets;
    std::array<int, 3> atLeast;  // of 300 draws, each platform is chosen at least this often
    std::array<int, 3> atMost;
};

class TeleportDrawTest : public DraculaTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(TeleportDrawTest, TheDestinationFollowsTheFireAndNeverTheCurrentPlatform) {
    const DrawCase& c = GetParam();
    auto info = LoadInfo<DraculaAIInfo>("Data/Enemies/Dracula");
    info->teleportAbility.ignoreEnemyBullets = c.ignoreEnemyBullets;
    BossDuel duel = SpawnDracula(false, info);
    if (c.standOn >= 0) Stacks::StandOn(*duel.boss, c.standOn);
    if (c.standOn < 0) {
        // The jump takes the boss off his platform, and the check after two frames makes sure that
        // no platform counts as the current one.
        duel.boss->Up();
        Frames(2);
        ASSERT_EQ(duel.boss->CurrentPlatform(), nullptr);
    }
    for (int i = 0; i < 3; ++i)
        if (c.shot[static_cast<size_t>(i)]) Stacks::MarkShot(*duel.boss, i);
    auto* node = static_cast<DraculaBossAI*>(duel.brain)->teleportTree->Node();
    std::array<int, 3> chosen{};
    for (int i = 0; i < 300; ++i) {
        // Only picks a platform and does not move the boss, so all 300 draws start from the same
        // position.
        Platform* to = node->ChooseDestination();
        ASSERT_NE(to, nullptr);
        ++chosen[static_cast<size_t>(to->Index)];
    }
    // With two equal choices each platform expects 150 of 300 draws with a spread of about 9, so
    // 120 to 180 rarely fails by chance. With three choices it expects 100, hence 70 to 130. For
    // the platform under fire, (2/3)^10 is about 1.7%, or 5 of 300, and the limit is 20. A maximum
    // of 0 rules out the current platform.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(chosen[i], c.atLeast[i]) << "platform " << i;
        EXPECT_LE(chosen[i], c.atMost[i]) << "platform " << i;
    }
}

// Two of three draws land on another platform; under fire one is refused for ten draws, so it is only
// taken when ten draws in a row missed the free one (about 2%).
INSTANTIATE_TEST_SUITE_P(
    Table, TeleportDrawTest,
    testing::Values(
        DrawCase{"NoFireEitherOther", 0, {false, false, false}, false, {0, 120, 120}, {0, 180, 180}},
        DrawCase{"FireAvoidedForTenDraws", 0, {false, true, false}, false, {0, 0, 280}, {0, 20, 300}},
        DrawCase{"AllUnderFireAnyOtherAfterTen", 0, {false, true, true}, false, {0, 100, 100}, {0, 200, 200}},
        DrawCase{"IgnoringFireFirstOther", 0, {false, true, false}, true, {0, 120, 120}, {0, 180, 180}},
        DrawCase{
            "BetweenPlatformsAnyPlatform", -1, {false, false, false}, false, {70, 70, 70}, {130, 130, 130}}),
    [](const auto& info) { return info.param.name; });

TEST_F(DraculaTest, ATeleportWithNoOtherPlatformIsSkipped) {
    auto info = LoadInfo<DraculaAIInfo>("Data/Enemies/Dracula");
    // The boss has taken no damage, so the threshold has to be above 1 for the tree to run.
    info->teleportAbility.healthPercentageToActivate = 1.01f;
    BossDuel duel = SpawnDracula(false, info);
    PlatformManager& stack = *duel.boss->Platforms();
    // Runs before the list is cut, while the other platforms can still be reached through it.
    for (int i = 1; i < stack.Count(); ++i)
        stack.GetPlatform(i)->Owner().SetActive(false);
    stack.platforms.resize(1);  // a stack of one platform, the boss on it
    auto* tree = static_cast<DraculaBossAI*>(duel.brain)->teleportTree.get();
    EXPECT_EQ(tree->Node()->ChooseDestination(), nullptr);
    const glm::vec3 before = duel.boss->Owner().Position();
    tree->Evaluate();  // a whole run of skipped teleports
    EXPECT_TRUE(tree->Node()->IsExecuting());
    // Four seconds cover the whole run, in which the boss must not move. The evaluation after it
    // picks up the Success.
    Frames(60 * 4);
    EXPECT_NEAR(glm::distance(duel.boss->Owner().Position(), before), 0.0f, 0.01f);
    tree->Evaluate();
    EXPECT_EQ(tree->Node()->State(), Custom::AI::NodeState::Success) << "the run still completes";
}

// ---- the lights -------------------------------------------------------------------------------------------

TEST_F(DraculaTest, LightsFadeOutSettleAtZeroAndComeBackFlickeringAroundTheirStart) {
    SpawnDracula(false);
    EnvironmentDraculaLights& lights = Lights();
    auto& lantern = lights.primaryLights[1];
    ASSERT_TRUE(lantern.flicker);
    const float start = lantern.StartIntensity();
    lights.TurnOff(true);
    Frames(5);
    EXPECT_GT(Intensity(lantern), 0.0f);
    EXPECT_LT(Intensity(lantern), start) << "it fades, it does not jump";
    Frames(60);
    EXPECT_EQ(Intensity(lantern), 0.0f);
    Frames(60);
    EXPECT_EQ(Intensity(lantern), 0.0f) << "a light put out does not flicker";
    // The secondary light still at its start shows that the call with true put out the primary
    // lights only.
    EXPECT_EQ(Intensity(lights.secondaryLights[0]), lights.secondaryLights[0].StartIntensity());

    lights.TurnOn(true);
    Frames(60);
    // Both start outside any expected intensity, so the first sample replaces them.
    float low = 10.0f, high = -10.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, Intensity(lantern));
        high = std::max(high, Intensity(lantern));
    }
    // The flicker may move the light by at most its range to either side of the start value, and
    // low below high proves that it moves at all.
    EXPECT_GE(low, start - lantern.flickerRange);
    EXPECT_LE(high, start + lantern.flickerRange);
    EXPECT_LT(low, high) << "it flickers again";
}

TEST_F(DraculaTest, ALightAlreadyAtTheTargetKeepsItsStoredTarget) {
    SpawnDracula(false);
    auto& night = Lights().primaryLights[0];
    night.targetIntensity = 0.5f;  // an older target
    // The light already has this intensity, so Set must return without storing a target or
    // starting a fade; the old 0.5 stays.
    night.Set(night.light->intensity);
    EXPECT_EQ(night.targetIntensity, 0.5f);
    EXPECT_FALSE(night.isUpdatingIntensity);
}

struct EndCase {
    std::string name;
    bool cancel;  // else complete
};

class LightsBackAtTheEndTest : public DraculaTest, public testing::WithParamInterface<EndCase> {};

// Both ways to end a match must give the same result, so the two cases differ only in the call
// that ends it.
TEST_P(LightsBackAtTheEndTest, TheMatchsEndBringsThePrimaryLightsBackAndCountsTheTime) {
    BossDuel duel = SpawnDracula(true);
    auto* brain = static_cast<DraculaBossAI*>(duel.brain);
    EXPECT_EQ(brain->TimeInsideLights(), 0.0f);
    brain->turnOffLightsTree->Evaluate();
    ASSERT_TRUE(brain->turnOffLightsTree->Node()->isExecuting);
    Frames(60);
    EXPECT_EQ(Lights().primaryLights[0].targetIntensity, 0.0f);
    if (GetParam().cancel) {
        duel.match->CancelGame();
    } else {
        duel.match->Complete(true);
    }
    // The lights were out for 60 frames, or 1 s. The tolerance of 0.02 is a little more than one
    // frame of about 0.017 s.
    EXPECT_NEAR(brain->TimeInsideLights(), 1.0f, 0.02f);
    Frames(60);
    // A flickering light may be anywhere within its range when it is read, and the small extra
    // takes up float rounding.
    for (auto& l : Lights().primaryLights)
        EXPECT_NEAR(Intensity(l), l.StartIntensity(), l.flickerRange + 1e-4f);
    Frames(60 * 6);
    EXPECT_NEAR(brain->TimeInsideLights(), 1.0f, 0.02f) << "no time after the match";
}

INSTANTIATE_TEST_SUITE_P(Table, LightsBackAtTheEndTest,
                         testing::Values(EndCase{"Completed", false}, EndCase{"Cancelled", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DraculaTest, ABossThatGoesWhileTheLightsAreOutLeavesThemOn) {
    BossDuel duel = SpawnDracula(false);
    auto* brain = static_cast<DraculaBossAI*>(duel.brain);
    brain->turnOffLightsTree->Evaluate();
    Frames(30);
    // Destroyed half a second into the darkness and with no match to signal an end, so the boss's
    // own removal has to turn the lights back on.
    engine::Engine::Destroy(duel.boss->Owner());
    Frames(60);
    auto& night = Lights().primaryLights[0];
    EXPECT_EQ(Intensity(night), night.StartIntensity());
}

TEST_F(DraculaTest, TheMoonsGlowShinesFromTheMoon) {
    SpawnDracula(false);
    engine::SceneObject* moon = nullptr;
    engine::SceneObject* glow = nullptr;
    for (engine::ShapeRenderer* shape : engine::Engine::FindObjectsOfType<engine::ShapeRenderer>())
        if (shape->Owner().Name() == "Moon") moon = &shape->Owner();
    for (engine::Light2D* light : engine::Engine::FindObjectsOfType<engine::Light2D>())
        if (light->Owner().Name() == "Moon Glow") glow = &light->Owner();
    // Both must be found by name before their positions are read, and only x and y have to agree.
    ASSERT_TRUE(moon && glow);
    EXPECT_FLOAT_EQ(glow->Position().x, moon->Position().x);
    EXPECT_FLOAT_EQ(glow->Position().y, moon->Position().y);
}

}  // namespace
}  // namespace bosstest
