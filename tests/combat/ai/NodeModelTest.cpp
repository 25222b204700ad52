/*
 * Tests the building blocks of the behaviour trees without any character. Scripted leaves return a
 * fixed state and count their calls, which shows both what a composite returns and which children
 * it reached. Further tests cover the tree's build on first use, the cooldown and use-count gates,
 * and the comparison helper. Only the cooldown tests need the engine, since they depend on game
 * time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/ai/AIBehaviourTree.h"
#include "combat/ai/CooldownNode.h"
#include "combat/ai/InverterNode.h"
#include "combat/ai/Operations.h"
#include "combat/ai/OrNode.h"
#include "combat/ai/SelectorAINode.h"
#include "combat/ai/SequenceAINode.h"
#include "combat/ai/UsesNode.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Custom::AI;
constexpr NodeState R = NodeState::Running;
constexpr NodeState S = NodeState::Success;
constexpr NodeState F = NodeState::Failure;

// A leaf that returns a scripted state and counts its evaluations.
class ScriptedNode : public AINode {
public:
    // Keeps a reference to the caller's counter, which must outlive the node.
    ScriptedNode(NodeState result, int& evaluations)
        : AINode(nullptr), result_(result), evaluations_(evaluations) {}
    NodeState Evaluate() override {
        ++evaluations_;
        // Goes through SetState, so the result is stored and a Success raises OnSuccess on this
        // leaf.
        return SetState(result_);
    }

private:
    NodeState result_;
    int& evaluations_;
};

enum class Kind { Sequence, Selector, Or, Inverter };

struct CompositeCase {
    std::string name;
    Kind kind;
    std::vector<NodeState> children;
    NodeState expected;
    // A 0 marks a child that was never reached because an earlier one settled the result.
    std::vector<int> evaluated;  // evaluations of each child in the one call
};

class CompositeTest : public testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeTest, ReturnsAndStoresItsResultEvaluatingChildrenInOrder) {
    const CompositeCase& c = GetParam();
    // Sized in full before the nodes are made, since each of them holds a reference to its element
    // and growing the vector would leave those dangling.
    std::vector<int> counts(c.children.size(), 0);
    AINodeList children;
    for (size_t i = 0; i < c.children.size(); ++i) {
        children.push_back(std::make_unique<ScriptedNode>(c.children[i], counts[i]));
    }
    std::unique_ptr<AINode> node;
    switch (c.kind) {
        case Kind::Sequence:
            node = std::make_unique<SequenceAINode>(nullptr, std::move(children));
            break;
        case Kind::Selector:
            node = std::make_unique<SelectorAINode>(nullptr, std::move(children));
            break;
        case Kind::Or:
            node = std::make_unique<OrNode>(nullptr, std::move(children));
            break;
        case Kind::Inverter:
            // An inverter takes a single child, so only the first of the list is used.
            node = std::make_unique<InverterNode>(nullptr, std::move(children.front()));
            break;
    }
    int successes = 0;
    node->OnSuccess().Subscribe([&] { ++successes; });

    EXPECT_EQ(node->Evaluate(), c.expected);
    EXPECT_EQ(node->State(), c.expected);
    EXPECT_EQ(counts, c.evaluated);
    EXPECT_EQ(successes, 0) << "a composite stores its result without raising OnSuccess";
}

// Running is where the kinds differ. A sequence goes on past it, so {R, F, S} reaches the second
// child, fails there and skips the third, giving counts {1, 1, 0}. A selector stops at Running,
// while Or goes on: {R, F} evaluates both and returns Running, and a later Success wins over it.
INSTANTIATE_TEST_SUITE_P(
    Table, CompositeTest,
    testing::Values(CompositeCase{"EmptySequence", Kind::Sequence, {}, S, {}},
                    CompositeCase{"SequenceAllSucceed", Kind::Sequence, {S, S}, S, {1, 1}},
                    CompositeCase{"SequenceRunningGoesOn", Kind::Sequence, {R, S}, R, {1, 1}},
                    CompositeCase{"SequenceRunningThenFailure", Kind::Sequence, {R, F, S}, F, {1, 1, 0}},
                    CompositeCase{"SequenceStopsAtFailure", Kind::Sequence, {S, F, S}, F, {1, 1, 0}},
                    CompositeCase{"EmptySelector", Kind::Selector, {}, F, {}},
                    CompositeCase{"SelectorStopsAtRunning", Kind::Selector, {F, R, S}, R, {1, 1, 0}},
                    CompositeCase{"SelectorStopsAtSuccess", Kind::Selector, {F, S, F}, S, {1, 1, 0}},
                    CompositeCase{"SelectorAllFail", Kind::Selector, {F, F}, F, {1, 1}},
                    CompositeCase{"EmptyOr", Kind::Or, {}, F, {}},
                    CompositeCase{"OrRunningGoesOn", Kind::Or, {R, F}, R, {1, 1}},
                    CompositeCase{"OrStopsAtSuccess", Kind::Or, {R, S, F}, S, {1, 1, 0}},
                    CompositeCase{"OrAllFail", Kind::Or, {F, F}, F, {1, 1}},
                    CompositeCase{"InverterSuccess", Kind::Inverter, {S}, F, {1}},
                    CompositeCase{"InverterFailure", Kind::Inverter, {F}, S, {1}},
                    CompositeCase{"InverterRunning", Kind::Inverter, {R}, R, {1}}),
    [](const testing::TestParamInfo<CompositeCase>& info) { return info.param.name; });

TEST(NodeTest, NewNodeIsExecutingAndSetStateRaisesOnSuccessOnlyForSuccess) {
    int evaluations = 0;
    ScriptedNode node(F, evaluations);
    EXPECT_TRUE(node.IsExecuting());
    // The scripted Failure takes effect only through Evaluate, so the new node still holds its
    // starting state, Running.
    EXPECT_EQ(node.State(), R);
    int successes = 0;
    node.OnSuccess().Subscribe([&] { ++successes; });
    // SetState is called directly here, with no evaluation, and hands back the state it was given.
    EXPECT_EQ(node.SetState(F), F);
    EXPECT_FALSE(node.IsExecuting());
    EXPECT_EQ(node.SetState(R), R);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(node.SetState(S), S);
    EXPECT_EQ(successes, 1);
}

// A tree whose root counts how often it was built and evaluated.
class CountingTree : public AIBehaviourTree {
public:
    // Both counters live in the tree and not in the root, so they carry on when Start builds a new
    // root.
    int built = 0;
    int evaluations = 0;

protected:
    std::unique_ptr<AINode> ConstructTree() override {
        ++built;
        return std::make_unique<ScriptedNode>(S, evaluations);
    }
};

TEST(TreeTest, EvaluateBeforeStartStartsOnceAndStartRebuilds) {
    CountingTree tree;
    EXPECT_EQ(tree.Root(), nullptr);
    // The root is still null, so this first call has to build it before evaluating. The second
    // call reuses it, which leaves one build and two evaluations.
    tree.Evaluate();
    tree.Evaluate();
    EXPECT_EQ(tree.built, 1);
    EXPECT_EQ(tree.evaluations, 2);
    AINode* first = tree.Root();
    tree.Start();
    EXPECT_EQ(tree.built, 2);
    // Only the addresses are compared. The first root has been replaced by Start and must not be
    // used any more.
    EXPECT_NE(tree.Root(), first);
}

class GateTest : public testsupport::EngineTest {
protected:
    // Frames of a quarter second keep game time exact in binary.
    static void Advance(int quarters) {
        // A quarter is a power of two, so sums such as 0.25 + 0.25 give exactly 0.5 and the test
        // at the very edge of the cooldown is reliable.
        for (int i = 0; i < quarters; ++i)
            engine::Engine::Frame(0.25);
    }
};

TEST_F(GateTest, CooldownSucceedsFirstFailsUpToTheCooldownThenSucceeds) {
    CooldownNode node(nullptr, 0.5f, true);
    // Just 0.25 of the 0.5 has passed since construction, so the success that follows isn't owed
    // to elapsed time.
    Advance(1);
    EXPECT_EQ(node.Evaluate(), S) << "the first evaluation always succeeds";
    EXPECT_EQ(node.LastTime, engine::Time::ScaledTime());
    // Counted from the success, the evaluations come at 0.25, 0.5 and 0.75. The first two fail and
    // the third succeeds, which also shows that a failed evaluation does not restart the cooldown:
    // the last one comes only 0.25 after a failure.
    Advance(1);
    EXPECT_EQ(node.Evaluate(), F);
    Advance(1);
    EXPECT_EQ(node.Evaluate(), F) << "elapsed exactly the cooldown still fails";
    Advance(1);
    EXPECT_EQ(node.Evaluate(), S);
}

TEST_F(GateTest, CooldownWithoutAutoSetIsRestartedOnlyByHand) {
    CooldownNode node(nullptr, 0.5f, false);
    EXPECT_EQ(node.Evaluate(), S);
    EXPECT_EQ(node.Evaluate(), S) << "success does not restart the cooldown";
    // From here the cooldown runs: two quarters reach exactly 0.5 and still fail, and the third
    // goes beyond it.
    node.SetCooldownTimeAsNow();
    Advance(2);
    EXPECT_EQ(node.Evaluate(), F);
    Advance(1);
    EXPECT_EQ(node.Evaluate(), S);
}

struct UsesCase {
    std::string name;
    // A count of -1 means unlimited uses.
    int32_t uses;
    bool autoDecrease;
    // Its length also sets how many times the node is evaluated.
    std::vector<NodeState> results;  // of successive evaluations
    int32_t remaining;
};

class UsesTest : public testing::TestWithParam<UsesCase> {};

TEST_P(UsesTest, CountsDownToFailure) {
    const UsesCase& c = GetParam();
    UsesNode node(nullptr, c.uses, c.autoDecrease);
    std::vector<NodeState> results;
    for (size_t i = 0; i < c.results.size(); ++i)
        results.push_back(node.Evaluate());
    EXPECT_EQ(results, c.results);
    // Checked after the last evaluation, so failed ones must not have lowered the count below
    // zero.
    EXPECT_EQ(node.RemainingUses, c.remaining);
}

// TwoUses goes from 2 to 1 and from 1 to 0 with Success each time, then fails twice and stays at
// 0. Without automatic decrease the single use is never spent, so the node keeps succeeding.
INSTANTIATE_TEST_SUITE_P(Table, UsesTest,
                         testing::Values(UsesCase{"TwoUses", 2, true, {S, S, F, F}, 0},
                                         UsesCase{"Unlimited", -1, true, {S, S, S}, -1},
                                         UsesCase{"NoneLeft", 0, true, {F}, 0},
                                         UsesCase{"NotSpentWithoutAutoDecrease", 1, false, {S, S, S}, 1}),
                         [](const testing::TestParamInfo<UsesCase>& info) { return info.param.name; });

TEST(UsesNodeTest, DecreaseUseStopsAtZeroAndLeavesUnlimitedAlone) {
    UsesNode one(nullptr, 1, false);
    one.DecreaseUse();
    // One decrease too many must stop at 0. Going on to -1 would turn a spent node into an
    // unlimited one.
    one.DecreaseUse();
    EXPECT_EQ(one.RemainingUses, 0);
    UsesNode unlimited(nullptr, -1, false);
    unlimited.DecreaseUse();
    EXPECT_EQ(unlimited.RemainingUses, -1);
}

TEST(OperationsTest, CalculateRelationalComparesAOpB) {
    using Op = Operations::RelationalOperators;
    struct Row {
        Op op;
        bool less, equal, greater;  // results for (1, 2), (2, 2), (3, 2)
    };
    // The second operand is 2 in each pair, so NotEquals gives true, false, true for 1, 2 and 3.
    // The last row casts 6, which matches none of the named operators, and expects false for each
    // pair.
    const Row rows[] = {{Op::Less, true, false, false},           {Op::Equals, false, true, false},
                        {Op::NotEquals, true, false, true},       {Op::Greater, false, false, true},
                        {Op::LessOrEquals, true, true, false},    {Op::GreaterOrEquals, false, true, true},
                        {static_cast<Op>(6), false, false, false}};
    for (const Row& row : rows) {
        // Adds the operator's number to a failure message, since the rows have no names.
        SCOPED_TRACE(static_cast<int>(row.op));
        EXPECT_EQ(Operations::CalculateRelational(row.op, 1.0f, 2.0f), row.less);
        EXPECT_EQ(Operations::CalculateRelational(row.op, 2.0f, 2.0f), row.equal);
        EXPECT_EQ(Operations::CalculateRelational(row.op, 3.0f, 2.0f), row.greater);
    }
}

}  // namespace
