/*
 * Tests the two hazards of the scientist's level: toxic water that rises to a target height and
 * burns whoever stands in it, and glue that holds a character in place. The water is built from
 * bare objects and moved by setting its target level. The glue is tested first by sticking it to a
 * character directly, then through the turret that fires it as balls from a pool. The glue tests
 * keep returning to the character's stun count, which each glue raises by one and must lower
 * exactly once, however the glue ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "../CombatTestSupport.h"
#include "combat/PlayerController.h"
#include "combat/Target.h"
#include "combat/bosses/scientist/GlueBullet.h"
#include "combat/bosses/scientist/GlueController.h"
#include "combat/bosses/scientist/GlueTurretController.h"
#include "combat/bosses/scientist/ToxicWaterManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

namespace combattest {
namespace {

using engine::SceneObject;

// Water standing on y = 0: its height is the y scale of "Level", whose unit box reaches from 0 to 1.
struct Water {
    ToxicWaterManager* manager = nullptr;
    Target* victim = nullptr;
};

// Builds the water empty, with a y scale of 0. The box is offset by half its height so that it
// grows upward from y = 0, and it reaches from -10 to 10 in x, so a victim at x = 50 is outside at
// any level.
Water MakeWater(glm::vec2 victimAt, float upSpeed = 1.0f, float downSpeed = 1.0f) {
    SceneObject* root = SceneObject::Create("Toxic Water");
    SceneObject* level = SceneObject::Create("Level", root);
    level->SetLocalScale({1.0f, 0.0f, 1.0f});
    auto* box = level->AddComponent<engine::BoxCollider2D>();
    box->SetSize({20.0f, 1.0f});
    box->SetOffset({0.0f, 0.5f});
    box->SetEnabled(false);  // only its bounds are read
    auto* water = root->AddComponent<ToxicWaterManager>();
    water->waterTransform = level;
    water->col = box;
    water->upSpeed = upSpeed;
    water->downSpeed = downSpeed;
    SceneObject* standing = SceneObject::Create("Victim");
    standing->SetPosition({victimAt, 0.0f});
    auto* victim = standing->AddComponent<Target>();
    // Large enough that no burn in these tests kills the victim.
    victim->SetStartingHealth(100000);
    return {water, victim};
}

SerializableBigInteger Amount(long amount) {
    return SerializableBigInteger(mpz_class(amount));
}

// Each burn covers five frames' worth of damage and is cut to a whole number: 100 a second gives
// 8.33, so 8, and 12 burns take 96 rather than 100. At 11 a second a burn is 0.92 and takes
// nothing.
TEST_F(CombatTest, ToxicWaterBurnsOnEveryFifthFrameAndDropsEachBurnsFraction) {
    struct Case {
        long perSecond;
        uint64_t perBurn;  // whole part of perSecond x 1/60 x 5
    };
    const Case cases[] = {{100, 8}, {50, 4}, {12, 1}, {11, 0}, {600, 50}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perSecond);
        engine::Engine::Reset();
        // At 100 units a second the water moves about 1.67 units a frame, so it reaches its level
        // of 1 in the first frame.
        Water w = MakeWater({0.0f, 0.5f}, 100.0f);
        w.manager->SetValues(w.victim, 1.0f, Amount(c.perSecond));
        Frames(2);  // risen
        std::vector<int64_t> burnFrames;
        // Read after the water has risen, since a burn may already have happened in the two frames
        // before.
        uint64_t last = w.victim->Health();
        w.victim->OnHealthChange.Subscribe(
            [&](uint64_t, uint64_t) { burnFrames.push_back(engine::Time::FrameCount()); });
        Frames(60);
        EXPECT_EQ(last - w.victim->Health(), 12 * c.perBurn);  // 12 burns in a second
        // Burns follow the engine's global frame count, not the time since the water touched the
        // victim.
        for (int64_t frame : burnFrames)
            EXPECT_EQ(frame % 5, 0);
    }
}

TEST_F(CombatTest, ToxicWaterSparesTargetsOutsideItAndLetsGoWhenStopped) {
    Water w = MakeWater({0.0f, 1.6f}, 100.0f, 100.0f);  // above the water's top at height 1.5
    w.manager->SetValues(w.victim, 1.5f, Amount(600));
    Frames(30);
    EXPECT_EQ(w.victim->Health(), 100000u);
    EXPECT_EQ(w.manager->acidVolumeTarget, 0.0f);

    w.victim->Owner().SetPosition({0.0f, 1.4f, 0.0f});
    // Ten frames in a row include two burn frames, wherever in the five-frame rhythm they begin.
    Frames(10);
    EXPECT_LT(w.victim->Health(), 100000u);
    EXPECT_EQ(w.manager->acidVolumeTarget, 1.0f);

    // Passing no target ends the burning, and the level of 0 drains the water within a frame at
    // this speed.
    w.manager->SetValues(nullptr, 0.0f, Amount(0));
    const uint64_t after = w.victim->Health();
    Frames(30);
    EXPECT_EQ(w.victim->Health(), after);
    EXPECT_FLOAT_EQ(w.manager->WaterLevel(), 0.0f);
}

TEST_F(CombatTest, ToxicWaterMovesAtItsConstantSpeedUpAndDown) {
    Water w = MakeWater({50.0f, 0.0f}, 2.0f, 1.0f);
    w.manager->SetValues(nullptr, 1.0f, Amount(0));
    Frames(15);  // a quarter second at 2 units a second
    // The tolerance of 0.04 leaves room for one frame of movement, 2/60 or about 0.033 units.
    EXPECT_NEAR(w.manager->WaterLevel(), 0.5f, 0.04f);
    Frames(30);
    // Thirty more frames would carry the water another full unit, to 1.5. It stops at its target
    // instead of overshooting.
    EXPECT_FLOAT_EQ(w.manager->WaterLevel(), 1.0f);
    w.manager->SetWaterLevelTarget(0.0f);
    Frames(30);  // half a second down at 1 unit a second
    EXPECT_NEAR(w.manager->WaterLevel(), 0.5f, 0.04f);
    Frames(40);
    // Forty frames allow 0.67 units of descent for the remaining 0.5, so the level must be held at
    // 0.
    EXPECT_FLOAT_EQ(w.manager->WaterLevel(), 0.0f);
}

class GlueTest : public CombatTest {
protected:
    // A glue effect ready to stick, and a turret as its source.
    GlueController* MakeGlue(GlueTurretController* source = nullptr) {
        auto* glue = SceneObject::Create("Glue")->AddComponent<GlueController>();
        glue->turret = source;
        return glue;
    }
};

// With a hold of one second the character is still stuck after 55 frames and free after 65. The
// effect itself lives on to fade out, and its destruction must not release the character a second
// time.
TEST_F(GlueTest, GlueHoldsTheCharacterForItsTimeThenFadesAndGoes) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerController& c = *duel.player;
    GlueController* glue = MakeGlue();
    engine::Ref<GlueController> alive(glue);
    glue->Set(c, engine::WaitForSeconds(1.0f));
    EXPECT_FALSE(c.CanMove());
    EXPECT_EQ(glue->Owner().Parent(), &c.Owner());
    int ups = 0;
    c.OnUp.Subscribe([&] { ++ups; });
    // While glued, the character ignores the jump input, so the event is not raised.
    c.Up();
    EXPECT_EQ(ups, 0);
    Frames(55);
    EXPECT_FALSE(c.CanMove());
    Frames(10);
    EXPECT_TRUE(c.CanMove());
    EXPECT_EQ(c.Stuns, 0);
    Frames(60);
    EXPECT_FALSE(alive) << "faded out and destroyed";
    EXPECT_EQ(c.Stuns, 0) << "released once";
}

// The holds last 30 and 90 frames. After 40 frames one stun is left, and after 100 none.
TEST_F(GlueTest, TwoGluesAddUpAndEachReleasesItsOwnStun) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerController& c = *duel.player;
    MakeGlue()->Set(c, engine::WaitForSeconds(0.5f));
    MakeGlue()->Set(c, engine::WaitForSeconds(1.5f));
    EXPECT_EQ(c.Stuns, 2);
    Frames(40);
    EXPECT_EQ(c.Stuns, 1);
    Frames(60);
    EXPECT_EQ(c.Stuns, 0);
}

// Whatever ends the glue's source, nobody stays glued: the match's end, the turret gone, or the glue
// itself switched off or destroyed before its time.
TEST_F(GlueTest, AGlueWhoseSourceEndsReleasesTheCharacterAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GlueController&, GlueTurretController&, PlainMatch&)> end;
    };
    const Case cases[] = {
        {"match completed", [](auto&, auto&, PlainMatch& m) { m.OnComplete.Invoke(false); }},
        {"match cancelled", [](auto&, auto&, PlainMatch& m) { m.OnCancelGame.Invoke(); }},
        {"turret destroyed",
         [](auto&, GlueTurretController& t, auto&) { engine::Engine::Destroy(t.Owner()); }},
        {"glue destroyed", [](GlueController& g, auto&, auto&) { engine::Engine::Destroy(g.Owner()); }},
        {"glue switched off", [](GlueController& g, auto&, auto&) { g.Owner().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        auto* match = SceneObject::Create("Match")->AddComponent<PlainMatch>();
        const Duel duel = SpawnDuel(TestPistol(), TestPistol());
        auto* turret = SceneObject::Create("Turret")->AddComponent<GlueTurretController>();
        GlueController* glue = MakeGlue(turret);
        // Thirty seconds is far longer than the case runs, so a release can only come from the
        // ending under test.
        glue->Set(*duel.player, engine::WaitForSeconds(30.0f));
        EXPECT_EQ(duel.player->Stuns, 1);
        c.end(*glue, *turret, *match);
        Frames(2);
        EXPECT_EQ(duel.player->Stuns, 0);
        // If an ended glue still listened to the match, this would release it again and take the
        // count to -1.
        match->OnComplete.Invoke(true);  // a later end changes nothing
        Frames(2);
        EXPECT_EQ(duel.player->Stuns, 0);
    }
}

// The level's turret, set up for the right side as its boss, fires real glue balls.
TEST_F(GlueTest, TheTurretsGlueBallGluesTheOpponentAndAMissEndsWithoutEffect) {
    // The arena supplies the turret, which is then looked up instead of created.
    const Duel duel = SpawnDuel(TestPistol(), TestPistol(), nullptr, "Scientist Arena");
    GlueTurretController* turret = GlueTurretController::Find();
    ASSERT_NE(turret, nullptr);
    // The balls fly at 30 and their glue holds for half a second.
    turret->Setup(*duel.enemy, 30.0f, 0.5f);
    EXPECT_EQ(turret->enemy.Get(), duel.player);
    EXPECT_EQ(turret->platformsWithGlue.size(), 3u);
    turret->Show();
    Frames(40);  // slid in
    int shots = 0;
    turret->OnShoot.Subscribe([&] { ++shots; });

    turret->Shoot({0.0f, 1.0f});  // straight up, into the ceiling
    EXPECT_EQ(shots, 1);
    Frames(60);
    // The ball is no longer in play after its miss. The search skips inactive objects, so a ball
    // back in the pool counts as gone.
    EXPECT_EQ(engine::Engine::FindObjectOfType<GlueBullet>(), nullptr);
    EXPECT_EQ(duel.player->Stuns, 0);
    EXPECT_EQ(duel.player->Health(), 800u) << "glue deals no damage";

    turret->ShootEnemy();
    ASSERT_TRUE(FramesUntil([&] { return duel.player->Stuns == 1; }, 120));
    EXPECT_EQ(duel.player->Health(), 800u);
    EXPECT_EQ(engine::Engine::FindObjectOfType<GlueBullet>(), nullptr);
    // Half a second is 30 frames, so a limit of 40 leaves a small margin.
    ASSERT_TRUE(FramesUntil([&] { return duel.player->Stuns == 0; }, 40));
}

// The turret's balls come from its pool: a ball whose glue held the opponent goes back with its glue
// once the glue has faded, and glues again when it is fired again; no ball and no glue is made anew.
TEST_F(GlueTest, PooledBallsGlueAgainWithTheirOwnGlue) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol(), nullptr, "Scientist Arena");
    GlueTurretController* turret = GlueTurretController::Find();
    turret->Setup(*duel.enemy, 30.0f, 0.5f);
    turret->Show();
    Frames(40);
    // Every ball and glue there is, in play or held by the pool.
    const auto balls = [] { return engine::Engine::FindObjectsOfType<GlueBullet>(true).size(); };
    const auto glues = [] { return engine::Engine::FindObjectsOfType<GlueController>(true).size(); };
    // Counted after setup and before the first shot. The totals must be the same at the end, which
    // shows that four shots were served by existing objects.
    const size_t ballsMade = balls(), gluesMade = glues();
    std::set<uint64_t> fired;
    for (int round = 0; round < 4; ++round) {
        turret->ShootEnemy();
        // This search sees active balls only, so it finds the one just fired rather than those
        // waiting in the pool.
        if (GlueBullet* ball = engine::Engine::FindObjectOfType<GlueBullet>())
            fired.insert(ball->InstanceId());
        ASSERT_TRUE(FramesUntil([&] { return duel.player->Stuns == 1; }, 120)) << "round " << round;
        ASSERT_TRUE(FramesUntil([&] { return duel.player->Stuns == 0; }, 120));
        // The glue fades for a while after it has let go. Waiting for it to finish gives the ball
        // and its glue time to return before the next round.
        ASSERT_TRUE(
            FramesUntil([] { return engine::Engine::FindObjectsOfType<GlueController>().empty(); }, 180))
            << "the glue fades and goes back to its ball";
    }
    // Four shots with at most two different ids mean that some ball flew more than once.
    EXPECT_LE(fired.size(), 2u) << "the same balls fly again";
    EXPECT_EQ(balls(), ballsMade);
    EXPECT_EQ(glues(), gluesMade);
}

TEST_F(GlueTest, AGlueBallStillFlyingWhenTheMatchEndsIsAMiss) {
    auto* match = SceneObject::Create("Match")->AddComponent<PlainMatch>();
    const Duel duel = SpawnDuel(TestPistol(), TestPistol(), nullptr, "Scientist Arena");
    GlueTurretController* turret = GlueTurretController::Find();
    // A speed of 2 keeps the ball in the air until the match is cancelled, before it can reach the
    // player.
    turret->Setup(*duel.enemy, 2.0f, 0.5f);  // slow
    turret->ShootEnemy();
    auto* ball = engine::Engine::FindObjectOfType<GlueBullet>();
    ASSERT_NE(ball, nullptr);
    int misses = 0;
    ball->OnMiss.Subscribe([&] { ++misses; });
    match->OnCancelGame.Invoke();
    Frames(1);
    // The match's end counts as exactly one miss, and the ball leaves play with it.
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(engine::Engine::FindObjectOfType<GlueBullet>(), nullptr);
}

}  // namespace
}  // namespace combattest
