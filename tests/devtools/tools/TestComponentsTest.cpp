/*
 * Checks small helper components by building them in a scene, setting their public fields, and
 * then calling them or letting frames pass. The tree tests cover the node structure as well as the
 * component that prints it. The others cover a player copy that takes on owned upgrades, and a
 * text that is handed to a speech bubble when a flag is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Node.h"
#include "content/cinematics/CinematicsContent.h"
#include "devtools/tools/testing/TestModifyPlayer.h"
#include "devtools/tools/testing/TestSpeechBubble.h"
#include "devtools/tools/testing/TreeTest.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progression/ProgressionTest.h"
#include "progression/TestStats.h"
#include "support/UiTest.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"

namespace {

using Utilities::Structures::Node;

template <class T>
T* Make() {
    engine::Engine::BeginBuild();
    T* component = engine::SceneObject::Create("Test")->AddComponent<T>();
    engine::Engine::EndBuild();
    return component;
}

class TreeTestTest : public testsupport::EngineTest {};

TEST_F(TreeTestTest, NodesMoveBetweenParentsAndNeverUnderThemselves) {
    auto a = std::make_shared<Node>(1), b = std::make_shared<Node>(2), c = std::make_shared<Node>(3);
    a->Add(b);
    b->Add(c);
    EXPECT_EQ(c->Depth(), 2);
    // c already belongs to b, so adding it to a must also take it out of b.
    a->Add(c);
    EXPECT_EQ(c->Depth(), 1);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_TRUE(b->IsALeaf()) << "the moved child left its old parent";
    // Both calls have to be ignored, since putting a under c or under itself would close a loop.
    c->Add(a);
    a->Add(a);
    EXPECT_EQ(a->Depth(), 0) << "a node is never put under its own descendant";
    // Releasing both pointers frees a and b while c is still held here, so its link to the parent
    // has to become null and not dangle.
    b.reset();
    a.reset();
    EXPECT_EQ(c->Parent(), nullptr) << "a child outlives its parent as a root";
}

TEST_F(TreeTestTest, PreorderPrintsEachNodeWithItsDepthBeforeItsChildren) {
    TreeTest* test = Make<TreeTest>();
    std::vector<std::string> lines;
    auto subscription = engine::Log::OnMessage().Subscribe(
        [&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    // One ">" is printed for each level below the root, so ">>>8" is a node at depth 3.
    test->Preorder(*test->tree);
    engine::Log::OnMessage().Unsubscribe(subscription);
    EXPECT_EQ(lines, (std::vector<std::string>{"0", ">-1", ">>5", ">>>8", ">>>-2", ">>1", ">>-6", ">3",
                                               ">>-4", ">>>6", ">>9", ">>>-5", ">2", ">>7", ">>-3"}));
}

class TestModifyPlayerTest : public testprogression::ProgressionTest {};

TEST_F(TestModifyPlayerTest, TheInstanceIsACopyWithTheOwnedStats) {
    UserInfo::LoadData();
    auto stats = testprogression::InstallTestStats();
    stats->health->Saver()->Purchase("health.0", {}, {});
    // The purchase comes first, so that health.0 is already owned when the stats are reset.
    stats->health->HandleReset({}, {});
    auto* test = Make<Stats::TestModifyPlayer>();
    test->original.asset = std::make_shared<PlayerInfo>();
    test->original->health = 800;
    test->ModifyPlayer();
    ASSERT_TRUE(test->instance);
    // The owned upgrade adds 100 to the copy, 800 to 900, and the original keeps its 800.
    EXPECT_EQ(test->instance->health, 900u);
    EXPECT_EQ(test->original->health, 800u);
    // Takes the globally installed stats out again, so they don't carry over into another test.
    Stats::PlayerStats::SetInstance(nullptr);
}

class TestSpeechBubbleTest : public testsupport::UiTest {};

TEST_F(TestSpeechBubbleTest, SetHandsTheTextToTheBubbleOnce) {
    engine::Engine::BeginBuild();
    Utilities::UI::SpeechBubbleUI* bubble = content::BuildSpeechBubble(*root, "Bubble", 0, 0, false);
    auto* test = root->AddComponent<TestSpeechBubble>();
    engine::Engine::EndBuild();
    test->bubble = bubble;
    test->text = "Hello";
    Frames(2);
    EXPECT_EQ(bubble->targetText, "");
    // The text alone changed nothing for two frames. The flag is a one-time trigger: the next
    // frame hands the text over and resets the flag.
    test->set = true;
    Frames(1);
    EXPECT_FALSE(test->set);
    EXPECT_EQ(bubble->targetText, "Hello");
}

}  // namespace
