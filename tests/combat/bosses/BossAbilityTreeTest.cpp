/*
 * Checks the gates around a boss ability tree: uses left, health threshold, cooldown, footing and
 * the kind of record, and then the cooldown that several trees share. A counting node takes the
 * place of a real ability, so a closed gate shows as an unchanged evaluation count and an open one
 * as a higher count. The trees are evaluated by hand with frames stepped in between, because
 * cooldowns run on scaled game time. A use counts when the node reports Success, so one use needs
 * two evaluations that pass the gates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ai/BrainTestSupport.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/MultipleAbilitiesTreeAI.h"
#include "platform/core/Time.h"

namespace braintest {
namespace {

using Custom::AI::NodeState;

// An ability whose use takes two evaluations: the first starts it (Running), the next completes it
// (Success), as a real ability node reports.
class TwoStepNode : public Custom::AI::AINode {
public:
    using AINode::AINode;
    // The flag flips on each call, so the node is ready for a new use right after a Success: 20
    // evaluations give 10 completions.
    NodeState Evaluate() override {
        ++evaluations;
        started = !started;
        return SetState(started ? NodeState::Running : NodeState::Success);
    }
    int evaluations = 0;
    bool started = false;
};

class TestAbilityTree : public BossAbilityBehaviourTree<BossAbility> {
public:
    // The base class gets the record's address, and the tests pass temporaries that are gone once
    // the tree is built. The base must therefore take its own copy during construction.
    TestAbilityTree(PlayerController* me, const BossAbility& record, bool onGround = false)
        : BossAbilityBehaviourTree(me, nullptr, &record), onGround_(onGround) {
        auto node = std::make_unique<TwoStepNode>(this);
        // The raw pointer is taken before ownership moves to the tree, and it is valid for as long
        // as the tree keeps the node.
        step = node.get();
        SetAbilityNode(std::move(node));
    }
    bool HasToBeOnGround() const override { return onGround_; }
    TwoStepNode* step;

private:
    bool onGround_;
};

// A use count of -1 means no limit. The default cooldown of 0 lets a use start on the evaluation
// after the last one completed.
BossAbility Record(int32_t uses, float threshold, float cooldown = 0.0f) {
    BossAbility r;
    r.uses = uses;
    r.healthPercentageToActivate = threshold;
    r.cooldown = cooldown;
    return r;
}

class BossAbilityTreeTest : public BrainTest {
protected:
    // Evaluates the tree `times` times a frame apart; returns how many uses completed.
    static int Completions(TestAbilityTree& tree, int times) {
        int done = 0;
        auto sub = tree.AbilityNode()->OnSuccess().Subscribe([&] { ++done; });
        for (int i = 0; i < times; ++i) {
            tree.Evaluate();
            Frames(1);
        }
        // The handler writes to a local of this function, so it must be removed before returning;
        // the tree lives on in the caller.
        tree.AbilityNode()->OnSuccess().Unsubscribe(sub);
        return done;
    }
};

struct GateCase {
    std::string name;
    int32_t uses;
    float threshold;
    uint64_t damageBefore;  // dealt to the boss before the tree is evaluated
    int completions;        // in 20 evaluations (10 possible)
    int32_t remainingAfter;
};

class AbilityGatesTest : public BossAbilityTreeTest, public testing::WithParamInterface<GateCase> {};

TEST_P(AbilityGatesTest, UsesAndHealthThresholdGateTheAbility) {
    const GateCase& c = GetParam();
    PlayerController& boss = *duel.enemy;
    TestAbilityTree tree(&boss, Record(c.uses, c.threshold));
    tree.Start();
    // Also called with 0 damage, which has to leave the boss at full health for the
    // ThresholdOneNotAtFullHealth case to hold.
    boss.TakeDamage(c.damageBefore);
    EXPECT_EQ(Completions(tree, 20), c.completions);
    EXPECT_EQ(tree.uses->RemainingUses, c.remainingAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, AbilityGatesTest,
                         testing::Values(GateCase{"UnlimitedNeverCountsDown", -1, 1.01f, 0, 10, -1},
                                         GateCase{"NoUsesNever", 0, 1.01f, 0, 0, 0},
                                         GateCase{"TwoUsesThenNoMore", 2, 1.01f, 0, 2, 0},
                                         GateCase{"ThresholdZeroNeverEvenHurt", -1, 0.0f, 700, 0, -1},
                                         GateCase{"ThresholdOneNotAtFullHealth", -1, 1.0f, 0, 0, -1},
                                         GateCase{"ThresholdOneAfterAnyDamage", -1, 1.0f, 1, 10, -1},
                                         GateCase{"ThresholdAboveOneFromTheStart", -1, 1.01f, 0, 10, -1},
                                         GateCase{"HalfHealthNotAtThreeQuarters", -1, 0.5f, 200, 0, -1},
                                         GateCase{"HalfHealthBelowHalf", -1, 0.5f, 401, 10, -1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BossAbilityTreeTest, CooldownRunsFromTheCompletedUseAndTheFirstUseNeedsNoWait) {
    PlayerController& boss = *duel.enemy;
    TestAbilityTree tree(&boss, Record(-1, 1.01f, 1.0f));
    tree.Start();
    tree.Evaluate();  // starts at once
    EXPECT_EQ(tree.step->evaluations, 1);
    Frames(60);  // a long use: the cooldown has not started yet
    tree.Evaluate();
    EXPECT_EQ(tree.step->evaluations, 2) << "completes without waiting for a cooldown";
    const float completed = engine::Time::ScaledTime();
    // The last evaluation in the loop happens before 0.99 s, so none falls on the edge of the 1 s
    // cooldown.
    while (engine::Time::ScaledTime() - completed < 0.99f) {
        tree.Evaluate();
        Frames(1);
    }
    EXPECT_EQ(tree.step->evaluations, 2) << "the cooldown of 1 s runs from the completion";
    // Two frames add about 0.033 s to at least 0.99 s, which puts the clock past 1 s.
    Frames(2);
    tree.Evaluate();
    EXPECT_EQ(tree.step->evaluations, 3);
}

TEST_F(BossAbilityTreeTest, AnAbilityThatNeedsTheGroundWaitsWhileTheBossHops) {
    PlayerController& boss = *duel.enemy;
    TestAbilityTree tree(&boss, Record(-1, 1.01f), true);
    tree.Start();
    // The other gates are all open here, so a count of 0 can only come from the boss being off its
    // platform.
    boss.Up();
    Frames(2);
    tree.Evaluate();
    EXPECT_EQ(tree.step->evaluations, 0);
    StandOn(boss, 1);
    tree.Evaluate();
    EXPECT_EQ(tree.step->evaluations, 1);
}

TEST_F(BossAbilityTreeTest, ARecordOfAnotherKindNeverPassesTheGates) {
    // Adds no fields, but it is a type of its own. The plain record passed below is not an
    // OtherAbility, so the tree keeps no ability, although its uses and threshold would pass.
    struct OtherAbility : BossAbility {};
    class OtherTree : public BossAbilityBehaviourTree<OtherAbility> {
    public:
        OtherTree(PlayerController* me, const BossAbility& record)
            : BossAbilityBehaviourTree(me, nullptr, &record) {
            auto node = std::make_unique<TwoStepNode>(this);
            step = node.get();
            SetAbilityNode(std::move(node));
        }
        bool HasToBeOnGround() const override { return false; }
        TwoStepNode* step;
    };
    OtherTree tree(duel.enemy, Record(-1, 1.01f));
    EXPECT_FALSE(tree.ability.has_value());
    tree.Evaluate();
    EXPECT_EQ(tree.step->evaluations, 0);
    EXPECT_EQ(tree.Root()->State(), NodeState::Failure);
}

// Three ready abilities under a shared cooldown of 1.5 s, evaluated every 10th frame as a boss does.
TEST_F(BossAbilityTreeTest, SharedCooldownGivesEachTurnToTheFirstAbilityThatActs) {
    PlayerController& boss = *duel.enemy;
    // Each record leads to the next turn: the first ability has one use, the second has a cooldown
    // of 100 s that outlasts the 12 s test, and the third has no limit.
    TestAbilityTree first(&boss, Record(1, 1.01f));
    TestAbilityTree second(&boss, Record(-1, 1.01f, 100.0f));
    TestAbilityTree third(&boss, Record(-1, 1.01f));
    for (TestAbilityTree* t : {&first, &second, &third})
        t->Start();
    MultipleAbilitiesTreeAI shared(&boss, nullptr, {&first, &second, &third}, 1.5f);
    shared.Start();

    std::vector<std::string> turns;
    std::vector<float> times;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (engine::Time::FrameCount() % 10 == 0) {
            // Comparing the counts shows which abilities a turn reached. Two acting in one
            // evaluation would be recorded as "12" and break the expected list.
            const int before[3] = {first.step->evaluations, second.step->evaluations,
                                   third.step->evaluations};
            shared.Evaluate();
            const int after[3] = {first.step->evaluations, second.step->evaluations, third.step->evaluations};
            std::string acted;
            for (int i = 0; i < 3; ++i)
                if (after[i] != before[i]) acted += std::to_string(i + 1);
            if (!acted.empty()) {
                turns.push_back(acted);
                times.push_back(engine::Time::ScaledTime());
            }
        }
        Frames(1);
    }
    // The first starts, completes at the next turn and is used up; the second starts and completes,
    // then waits its own long cooldown; from then on the third takes every turn.
    ASSERT_GE(turns.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(turns.begin(), turns.begin() + 6),
              (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
    // The shared cooldown also lies between the start and the completion of the same ability, so
    // every gap is checked, not only those where the ability changes.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i] - times[i - 1], 1.5f);
    EXPECT_EQ(first.uses->RemainingUses, 0);
}

}  // namespace
}  // namespace braintest
