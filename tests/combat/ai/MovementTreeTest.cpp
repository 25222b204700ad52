/*
 * Tests when a character's movement tree decides to hop, which way it goes and how long it waits.
 * Most tests drive the movement node alone: Evaluate takes the decision, and the hop follows some
 * frames later, once the reaction time is over. The tree holds the time of the last decision,
 * which the cooldown is measured from, so tests push it far back when they want a new decision at
 * once. The last tests run the whole tree, with its reaction to fire and its idle moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BrainTestSupport.h"
#include "combat/PlatformManager.h"
#include "combat/ai/MovementTreeAI.h"
#include "content/combat/GameLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

namespace braintest {
namespace {

using Custom::AI::NodeState;
enum class Hop { None, Up, Down };

class MovementTest : public BrainTest {
protected:
    void MakeNode(PlayerController& character) {
        // The node is given a raw pointer to the tree, so the tree is made first and must stay
        // alive as long as the node is used.
        tree = std::make_unique<MovementTreeAI>(&character, duel.player);
        node = std::make_unique<MovementTreeAI::MovementNode>(tree.get(), &character);
    }

    // Evaluates the movement node once and reports the hop that follows after the reaction time.
    Hop Decide(PlayerController& character) {
        Hop hop = Hop::None;
        const auto up = character.OnUp.Subscribe([&] { hop = Hop::Up; });
        const auto down = character.OnDown.Subscribe([&] { hop = Hop::Down; });
        // Success means that a hop is scheduled, not done, so frames run until the node stops
        // running, up to 120 of them. Any other state returns None at once.
        if (node->Evaluate() == NodeState::Success) FramesUntil([&] { return !node->running; }, 120);
        // Both handlers write to the local hop by reference, so they have to be removed before
        // this function returns.
        character.OnUp.Unsubscribe(up);
        character.OnDown.Unsubscribe(down);
        return hop;
    }

    // Declared before the node so that it is destroyed after it.
    std::unique_ptr<MovementTreeAI> tree;
    std::unique_ptr<MovementTreeAI::MovementNode> node;
};

struct NeighbourCase {
    std::string name;
    int standOn;
    int inactive;  // platform switched off, or -1
    int shot;      // platform the opponent is shooting across, or -1
    Hop expected;
};

class MovementNeighbourTest : public MovementTest, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(MovementNeighbourTest, HopsOnlyToAnOpenNeighbour) {
    const NeighbourCase& c = GetParam();
    PlayerController& enemy = *duel.enemy;
    StandOn(enemy, c.standOn);
    // Switched off only once the character is in place, because the way up to platform 2 can lead
    // over platform 1.
    if (c.inactive >= 0) PlatformAt(enemy, c.inactive).active = false;
    MakeNode(enemy);
    // Several draws: a closed side is never chosen, whatever the toss.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // A shot counts for only half a second, so it is marked anew before each decision.
        if (c.shot >= 0) MarkShot(enemy, c.shot);
        // Puts the last decision so far back that the cooldown is over in each round.
        tree->lastMoveTime = -1e9f;
        engine::Random::Seed(seed);
        EXPECT_EQ(Decide(enemy), c.expected);
        // Undoes the hop just made, so that the next seed decides from the same platform.
        StandOn(enemy, c.standOn);
    }
}

// In MiddleWithUpperUnderFireMovesDown the character stands on 1 and platform 2 is under fire,
// which leaves 0 as the only open side, so all four seeds must give Down.
INSTANTIATE_TEST_SUITE_P(Table, MovementNeighbourTest,
                         testing::Values(NeighbourCase{"GroundMovesUp", 0, -1, -1, Hop::Up},
                                         NeighbourCase{"GroundWithUpperInactiveStays", 0, 1, -1, Hop::None},
                                         NeighbourCase{"GroundWithUpperUnderFireStays", 0, -1, 1, Hop::None},
                                         NeighbourCase{"TopAlwaysMovesDown", 2, -1, -1, Hop::Down},
                                         NeighbourCase{"TopWithLowerInactiveStays", 2, 1, -1, Hop::None},
                                         NeighbourCase{"MiddleWithUpperUnderFireMovesDown", 1, -1, 2,
                                                       Hop::Down},
                                         NeighbourCase{"MiddleWithLowerInactiveMovesUp", 1, 0, -1, Hop::Up}),
                         [](const testing::TestParamInfo<NeighbourCase>& info) { return info.param.name; });

TEST_F(MovementTest, BetweenTwoOpenNeighboursATossAboveHalfGoesUp) {
    StandOn(*duel.enemy, 1);
    MakeNode(*duel.enemy);
    int ups = 0, downs = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // A second source with the same seed foretells the toss. This works only while the toss is
        // the first number drawn after seeding, so an extra draw before it would break the test.
        engine::RandomSource toss(seed);
        const Hop expected = toss.Value() > 0.5f ? Hop::Up : Hop::Down;
        (expected == Hop::Up ? ups : downs)++;
        tree->lastMoveTime = -1e9f;
        engine::Random::Seed(seed);
        EXPECT_EQ(Decide(*duel.enemy), expected);
        StandOn(*duel.enemy, 1);
    }
    // Makes sure that the twelve seeds cover both directions. Otherwise a node that always went
    // one way could pass.
    EXPECT_GT(ups, 0);
    EXPECT_GT(downs, 0);
}

TEST_F(MovementTest, TheHopFollowsTheReactionTimeAndDecisionsRespectTheCooldown) {
    brain->movementReactionTime = 0.3f;
    brain->movementCoolDown = 1.0f;
    MakeNode(*duel.enemy);
    int ups = 0;
    duel.enemy->OnUp.Subscribe([&] { ++ups; });

    EXPECT_EQ(node->Evaluate(), NodeState::Success);
    const float decidedAt = engine::Time::ScaledTime();
    // The cooldown counts from the decision, not from the later hop.
    EXPECT_EQ(tree->lastMoveTime, decidedAt);
    Frames(15);  // a quarter second: still reacting
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(node->Evaluate(), NodeState::Running);
    // Twenty frames in all are a third of a second, just past the reaction time of 0.3.
    Frames(5);
    EXPECT_EQ(ups, 1);

    FramesUntil([&] { return duel.enemy->OnGround() && !duel.enemy->IsMoving(); });
    // The landing must come within the cooldown, or the Failure expected next would prove nothing
    // about it.
    ASSERT_LT(engine::Time::ScaledTime() - decidedAt, 1.0f);
    EXPECT_EQ(node->Evaluate(), NodeState::Failure) << "within the cooldown of the last decision";
    FramesUntil([&] { return engine::Time::ScaledTime() - decidedAt > 1.0f; });
    EXPECT_EQ(node->Evaluate(), NodeState::Success);
}

TEST_F(MovementTest, OnAOnePlatformStackTheCharacterNeverMoves) {
    engine::Engine::BeginBuild();
    auto* stackObject = engine::SceneObject::Create("Lone Stack");
    stackObject->SetPosition({0.0f, -3.0f, 0.0f});
    auto* platformObject = engine::SceneObject::Create("Platform", stackObject);
    platformObject->SetLayer(content::layers::Platform);
    auto* box = platformObject->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2.4f, 0.3f});
    // Half of the height of 0.3, downwards, puts the top edge of the box level with the object's
    // own position.
    box->SetOffset({0.0f, -0.15f});
    auto* platform = platformObject->AddComponent<Platform>();
    platform->collider = box;
    auto* stack = stackObject->AddComponent<PlatformManager>();
    stack->platforms.emplace_back(platform);
    engine::Engine::EndBuild();
    auto* lone = engine::Templates::Instantiate<PlayerController>("Enemy Character");
    lone->SetInfo(brain);
    lone->Setup(TestPistol(), *stack);
    // Waits for the landing, so that None below can't be put down to a character still falling.
    ASSERT_TRUE(FramesUntil([&] { return lone->OnGround(); }));

    MakeNode(*lone);
    for (int i = 0; i < 4; ++i) {
        tree->lastMoveTime = -1e9f;
        EXPECT_EQ(Decide(*lone), Hop::None);
    }
}

TEST_F(MovementTest, BoredomSucceedsOnlyAfterItsIdleIntervalAndDrawsTheNext) {
    // Set before the tree and node are built, because the node draws its first interval on
    // construction.
    brain->boredomTimeRange = {1.0f, 2.0f};
    MovementTreeAI movement(duel.enemy, duel.player);
    MovementTreeAI::BoredomMoveNode boredom(&movement, duel.enemy);
    const float built = engine::Time::ScaledTime();
    EXPECT_GE(boredom.NextMoveTime, built + 1.0f);
    EXPECT_LE(boredom.NextMoveTime, built + 2.0f);

    const float due = boredom.NextMoveTime;
    EXPECT_EQ(boredom.Evaluate(), NodeState::Failure);
    // The 200 frames allowed are over three seconds, more than the longest interval of 2.
    FramesUntil([&] { return engine::Time::ScaledTime() > due; }, 200);
    EXPECT_EQ(boredom.Evaluate(), NodeState::Success);
    const float now = engine::Time::ScaledTime();
    EXPECT_GE(boredom.NextMoveTime, now + 1.0f);
    EXPECT_LE(boredom.NextMoveTime, now + 2.0f);
    // The success just now drew a new interval of at least one second, so asking again in the same
    // frame fails.
    EXPECT_EQ(boredom.Evaluate(), NodeState::Failure);
}

TEST_F(MovementTest, TheTreeMovesAStandingCharacterOffAPlatformUnderFire) {
    // Both ends at 100 seconds put the first idle move far beyond the half second this loop runs.
    brain->boredomTimeRange = {100.0f, 100.0f};  // no idle moves
    MovementTreeAI movement(duel.enemy, duel.player);
    int ups = 0;
    duel.enemy->OnUp.Subscribe([&] { ++ups; });
    for (int i = 0; i < 30; ++i) {
        movement.Evaluate();
        Frames(1);
    }
    EXPECT_EQ(ups, 0) << "not shot at and not bored";

    // Platform 0 is the one the enemy stands on here, so the only way off it is up.
    MarkShot(*duel.enemy, 0);
    movement.Evaluate();
    Frames(30);
    EXPECT_EQ(ups, 1);
}

TEST_F(MovementTest, RebuildingTheTreeCancelsTheHopItScheduled) {
    MovementTreeAI movement(duel.enemy, duel.player);
    MarkShot(*duel.enemy, 0);
    movement.Evaluate();  // schedules a hop up
    int hops = 0;
    // Subscribing after the evaluation is early enough, since the hop still waits for its reaction
    // time.
    duel.enemy->OnUp.Subscribe([&] { ++hops; });
    movement.Start();  // a brain set up again builds fresh trees
    // Twice the 30 frames in which the test above sees its hop, so a hop that was still pending
    // would show.
    Frames(60);
    EXPECT_EQ(hops, 0);
}

}  // namespace
}  // namespace braintest
