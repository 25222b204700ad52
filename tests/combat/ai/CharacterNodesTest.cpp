/*
 * Tests the leaf nodes that ask about a character and the base for nodes that run for a set time.
 * Nodes are built directly, with no tree around them, and evaluated by hand while the test changes
 * the character, its weapon or the clock between calls. The condition nodes answer Success or
 * Failure from the state at that moment. The timed node also depends on frames passing, because
 * its run ends by itself between evaluations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BrainTestSupport.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/ai/CharacterAINodes.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"

namespace braintest {
namespace {

using Custom::AI::NodeState;
using Nodes = CharacterAINodes;
using Op = Custom::AI::Operations::RelationalOperators;
constexpr NodeState S = NodeState::Success;
constexpr NodeState F = NodeState::Failure;

class CharacterNodesTest : public BrainTest {};

TEST_F(CharacterNodesTest, ConditionsReadTheCharacterAndItsWeapon) {
    PlayerController* enemy = duel.enemy;
    Nodes::OnGroundNode onGround(nullptr, enemy);
    Nodes::HasBulletsNode hasBullets(nullptr, enemy);
    Nodes::IsReloadingNode reloading(nullptr, enemy);
    Nodes::HasAutomaticWeapon automatic(nullptr, enemy);
    EXPECT_EQ(onGround.Evaluate(), S);
    EXPECT_EQ(hasBullets.Evaluate(), S);
    EXPECT_EQ(reloading.Evaluate(), F);
    EXPECT_EQ(automatic.Evaluate(), F);

    // The nodes above are reused from here on, which shows that they read the character afresh on
    // each evaluation and keep no earlier answer.
    enemy->Weapon()->currentBullets = 0;
    EXPECT_EQ(hasBullets.Evaluate(), F);
    enemy->Weapon()->Reload();
    EXPECT_EQ(reloading.Evaluate(), S);
    // The node was built while the pistol was held, so Success here means that it looks up the
    // current weapon when evaluated.
    enemy->SetWeapon(LoadWeapon("Rifle")->CreateWeapon(enemy));
    EXPECT_EQ(automatic.Evaluate(), S);
    enemy->Up();
    Frames(2);
    EXPECT_EQ(onGround.Evaluate(), F) << "in the middle of a hop";
}

TEST_F(CharacterNodesTest, ConditionsFailWithoutTheirCharacter) {
    // An empty reference stands for a character that is gone. The nodes have to answer Failure
    // without dereferencing it.
    engine::Ref<PlayerController> gone;
    Nodes::OnGroundNode onGround(nullptr, gone);
    Nodes::HasBulletsNode hasBullets(nullptr, gone);
    // Zero with GreaterOrEquals would hold for any normal health, so Failure can only come from
    // the missing character.
    Nodes::HealthCalculationNode health(nullptr, gone, 0.0f, Op::GreaterOrEquals);
    Nodes::IsBeingShotNode shot(nullptr, gone, duel.player);
    EXPECT_EQ(onGround.Evaluate(), F);
    EXPECT_EQ(hasBullets.Evaluate(), F);
    EXPECT_EQ(health.Evaluate(), F);
    EXPECT_EQ(shot.Evaluate(), F);
}

TEST_F(CharacterNodesTest, HealthCalculationComparesHealthWithTheTarget) {
    duel.enemy->SetHealth(500);
    // Health is 500 throughout. The rows sit on or next to that value to pin the edges: Less than
    // 500 fails, while Equals and GreaterOrEquals 500 succeed.
    const struct {
        Op op;
        float target;
        NodeState expected;
    } rows[] = {{Op::Less, 600.0f, S},    {Op::Less, 500.0f, F},         {Op::Equals, 500.0f, S},
                {Op::Greater, 499.0f, S}, {Op::LessOrEquals, 499.0f, F}, {Op::GreaterOrEquals, 500.0f, S}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.op));
        Nodes::HealthCalculationNode node(nullptr, duel.enemy, row.target, row.op);
        int successes = 0;
        node.OnSuccess().Subscribe([&] { ++successes; });
        EXPECT_EQ(node.Evaluate(), row.expected);
        EXPECT_EQ(successes, row.expected == S ? 1 : 0) << "reports through SetState";
    }
}

TEST_F(CharacterNodesTest, BeingShotHoldsWhileTheOpponentsShotsCrossThePlatformRecently) {
    // The match lets the stack's detection follow the opponent's weapon.
    auto* detect =
        duel.enemy->Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots);
    detect->AddWeapon(*duel.player->Weapon());
    Nodes::IsBeingShotNode node(nullptr, duel.enemy, duel.player);
    // The node was given only the two characters and has to find the detector on its own
    // character's stack.
    ASSERT_EQ(node.ShotsDetector.Get(), detect);
    EXPECT_EQ(node.Evaluate(), F);

    ASSERT_TRUE(duel.player->Weapon()->Shoot(AimAt(*duel.player, ChestOf(*duel.enemy))));
    EXPECT_EQ(node.Evaluate(), S);
    // Twenty frames are a third of a second, still inside the half second. The next twenty bring
    // it to two thirds.
    Frames(20);
    EXPECT_EQ(node.Evaluate(), S);
    Frames(20);  // beyond the half second the stack counts a shot
    EXPECT_EQ(node.Evaluate(), F);

    StandOn(*duel.enemy, 1);
    // Aiming 3 units below the chest takes the shot past platform 1, where the character now
    // stands.
    ASSERT_TRUE(duel.player->Weapon()->Shoot(AimAt(*duel.player, ChestOf(*duel.enemy) - glm::vec2(0, 3))));
    EXPECT_EQ(node.Evaluate(), F) << "a shot at another platform of the stack";
}

// A timed node that counts its starts and stops.
class TimedNode : public Nodes::CharacterNodeWithDuration {
public:
    using CharacterNodeWithDuration::CharacterNodeWithDuration;
    // Counted in the two hooks, so a run that ended twice would show up as an extra stop.
    int starts = 0, stops = 0;
    bool Running() const { return running; }

protected:
    void HandleStart() override { ++starts; }
    void HandleStop() override { ++stops; }
};

TEST_F(CharacterNodesTest, TimedNodeRunsForItsDurationThenSucceedsOnce) {
    TimedNode node(nullptr, duel.enemy, 0.5f);
    int successes = 0;
    node.OnSuccess().Subscribe([&] { ++successes; });
    EXPECT_EQ(node.Evaluate(), NodeState::Running);
    EXPECT_EQ(node.starts, 1) << "the run starts inside the evaluation";
    // With a duration of 0.5, a run takes about 30 frames. After 15 it is still going, and after
    // 31 it is over.
    Frames(15);
    EXPECT_EQ(node.Evaluate(), NodeState::Running);
    EXPECT_EQ(node.starts, 1);
    EXPECT_EQ(node.stops, 0);
    Frames(16);
    // No evaluation happened in between, so the run was ended by the passing frames. The next
    // Evaluate only reports it.
    EXPECT_EQ(node.stops, 1);
    EXPECT_EQ(node.Evaluate(), NodeState::Success);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(node.Evaluate(), NodeState::Running) << "the next evaluation starts a new run";
    EXPECT_EQ(node.starts, 2);
}

TEST_F(CharacterNodesTest, TimedNodeStoppedEarlyOrDroppedDoesNotEndAgain) {
    auto node = std::make_unique<TimedNode>(nullptr, duel.enemy, 0.5f);
    node->Evaluate();
    node->Stop();
    EXPECT_EQ(node->stops, 1);
    EXPECT_FALSE(node->Running());
    // Longer than the full 30-frame run, so a leftover routine would have had time to call the
    // stop hook again.
    Frames(40);
    EXPECT_EQ(node->stops, 1) << "the stopped run does not end a second time";

    // The first call starts a run and the second finds it going, so the node is destroyed with its
    // routine still pending.
    node->Evaluate();
    node->Evaluate();
    node.reset();  // dropped in the middle of a run: its routine must not touch it
    Frames(40);
}

}  // namespace
}  // namespace braintest
