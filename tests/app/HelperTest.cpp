/*
 * Checks helpers for random picks, wrapping an index, building and clearing child objects, layers,
 * and the corners of a box collider. The random draws are repeated often enough that a missing
 * value would point to the range rather than to chance. Tests of scene objects run on the engine
 * fixture, because destroyed children leave the tree only when a frame ends. Calls that take the
 * previous pick update it through a reference, so one draw affects the next.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "support/EngineTest.h"

using engine::SceneObject;
using Utilities::Helper;

namespace {

class Helpers : public testsupport::EngineTest {};

// The value shows whether a Marker came through the template, which sets 5, or was added bare with
// 0.
struct Marker : engine::Component {
    int value = 0;
};

TEST_F(Helpers, NoRepeatDrawNeverGivesTheLastValueAndStoresItsPick) {
    int old = 2;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Copied first, because the call overwrites old with its new pick.
        const int previous = old;
        const int value = Helper::GetRandomNoReapiting(old, 0, 4);
        EXPECT_NE(value, previous);
        EXPECT_EQ(old, value);
        seen.insert(value);
    }
    // The upper bound is exclusive: 0 to 4 yields 0, 1, 2 and 3.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));

    // Two values alternate.
    old = 0;
    // With 0 ruled out, 1 is the one value left. The call stores it in old, which is why the next
    // draw must give 0.
    EXPECT_EQ(Helper::GetRandomNoReapiting(old, 0, 2), 1);
    EXPECT_EQ(Helper::GetRandomNoReapiting(old, 0, 2), 0);
}

TEST_F(Helpers, NoRepeatDrawWithFewerThanTwoValuesGivesMinAndKeepsOld) {
    struct Case {
        int min, max;
    };
    // Two ranges of a single value, an empty one and a reversed one. None leaves a choice, so min
    // comes back and old stays 7.
    for (const Case c : {Case{0, 1}, Case{5, 6}, Case{3, 3}, Case{4, 2}}) {
        int old = 7;
        EXPECT_EQ(Helper::GetRandomNoReapiting(old, c.min, c.max), c.min) << c.min << ".." << c.max;
        EXPECT_EQ(old, 7);
    }
}

TEST_F(Helpers, RandomItemWithOldNeverRepeatsAndOneItemIsAlwaysIt) {
    const std::vector<std::string> three{"a", "b", "c"};
    int old = -1;
    std::string last;
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string& item = Helper::GetRandomItem(three, old);
        // The three texts differ, so equal texts in a row would mean the same item was drawn
        // twice.
        EXPECT_NE(item, last);
        last = item;
        seen.insert(item);
    }
    EXPECT_EQ(seen.size(), 3u);

    const std::array<int, 1> one{9};
    // Position 0 is already the last pick, yet with one item it has to be given again.
    old = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Helper::GetRandomItem(one, old), 9);
    EXPECT_EQ(Helper::GetRandomItem(one), 9);
    std::set<int> any;
    const std::vector<int> four{0, 1, 2, 3};
    for (int i = 0; i < 100; ++i)
        any.insert(Helper::GetRandomItem(four));
    EXPECT_EQ(any.size(), 4u);
}

TEST_F(Helpers, FullCircularWrapsWithTheDividendsSign) {
    struct Case {
        int id, length, expected;
    };
    // The results match adding the length once and then taking the C++ remainder: -1 + 5 gives 4,
    // while -7 + 5 gives -2 and stays negative. Length 0 gives -1 instead of a division by zero.
    // The largest int plus 2 does not fit an int, yet 1 is expected.
    const Case cases[] = {{-1, 5, 4}, {5, 5, 0},   {2, 0, -1},        {3, 5, 3},
                          {9, 5, 4},  {-7, 5, -2}, {2147483647, 2, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Helper::FullCircular(c.id, c.length), c.expected) << c.id << "/" << c.length;
    EXPECT_FLOAT_EQ(Helper::FullCircular(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Helper::FullCircular(2.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Helper::FullCircular(1.0f, 0.0f), -1.0f);
}

TEST_F(Helpers, CreateChildGivesANeutralTransformAndTheName) {
    // The template sets a position, scale and rotation that are not neutral, so the test can see
    // them being reset.
    engine::Templates::Register("Marked", [](SceneObject& root) {
        root.AddComponent<Marker>()->value = 5;
        root.SetLocalPosition({3, 4, 0});
        root.SetLocalScale({2, 2, 2});
        root.SetLocalRotation(45);
    });
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetPosition({10, 0, 0});

    SceneObject* empty = Helper::CreateChild(parent);
    EXPECT_EQ(empty->Name(), "_child");
    EXPECT_EQ(empty->Parent(), parent);
    // The child's local position is zero, so its world position is that of the parent.
    EXPECT_EQ(empty->Position(), glm::vec3(10, 0, 0));

    Marker* marker = Helper::CreateFromTemplate<Marker>(parent, "Marked", "copy");
    ASSERT_NE(marker, nullptr);
    SceneObject& copy = marker->Owner();
    // Resetting the transform leaves the component's data from the template alone.
    EXPECT_EQ(marker->value, 5);
    EXPECT_EQ(copy.Name(), "copy");
    EXPECT_EQ(copy.Parent(), parent);
    EXPECT_EQ(copy.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(copy.LocalScale(), glm::vec3(1));
    EXPECT_EQ(copy.LocalRotation(), 0.0f);
    EXPECT_EQ(parent->ChildCount(), 2u);
}

TEST_F(Helpers, GetAddComponentAddsOnlyWhenMissing) {
    SceneObject* object = SceneObject::Create("object");
    Marker* added = Helper::GetAddComponent<Marker>(*object);
    EXPECT_EQ(Helper::GetAddComponent<Marker>(*object), added);
    // The extension takes a component as well as an object, and both lead to the Marker already
    // there.
    EXPECT_EQ(ComponentExtensions::GetAddComponent<Marker>(*added), added);
    EXPECT_EQ(ComponentExtensions::GetAddComponent<Marker>(*object), added);
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(Helpers, DestroyAllChildrenKeepsTheParentAndWaitsForTheFrameEnd) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("a", parent);
    SceneObject::Create("b", child);
    SceneObject::Create("c", parent);
    Helper::DestroyAllChildren(*parent);
    // Still listed, grandchildren too, until the frame ends.
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(child->ChildCount(), 1u);
    Frames(1);
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(engine::Engine::Find("parent"), parent);
}

TEST_F(Helpers, LayersReachInactiveDescendantsAndMasksNameTheHighestLayer) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* hidden = SceneObject::Create("hidden", root);
    // The inactive object sits between root and deep, so the walk down must not stop at it.
    hidden->SetActive(false);
    SceneObject* deep = SceneObject::Create("deep", hidden);

    Helper::SetLayerRecursively(*root, 8);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(deep->Layer(), 8);

    Helper::SetLayerRecursively(*root, Helper::LayerMask{1u << 5});
    EXPECT_EQ(deep->Layer(), 5);
    // Bits 3 and 9 are both set, and an object has a single layer, so the higher one is taken.
    Helper::SetLayerRecursively(*root, Helper::LayerMask{(1u << 3) | (1u << 9)});
    EXPECT_EQ(hidden->Layer(), 9);
    Helper::SetLayerRecursively(*root, Helper::LayerMask{0});  // no layer in it: nothing changes
    EXPECT_EQ(root->Layer(), 9);

    EXPECT_TRUE(Helper::LayerIsInMask(9, (1 << 3) | (1 << 9)));
    EXPECT_FALSE(Helper::LayerIsInMask(4, (1 << 3) | (1 << 9)));
    // A mask of -1 has all 32 bits set. Layers 32 and -1 must still be refused: shifting a 32-bit
    // value by such a count is undefined in C++, so the range has to be checked first.
    EXPECT_TRUE(Helper::LayerIsInMask(31, -1));
    EXPECT_FALSE(Helper::LayerIsInMask(32, -1));
    EXPECT_FALSE(Helper::LayerIsInMask(-1, -1));
}

}  // namespace

namespace {

class HelperColliders : public testsupport::EngineTest {};

TEST_F(HelperColliders, BoxCornersAreOffsetsFromThePositionInWorldOrientation) {
    auto* object = engine::SceneObject::Create("box");
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({4, 2});
    box->SetOffset({1, 0});
    object->SetPosition({10, 5, 0});
    object->SetRotation(90.0f);
    const auto corners = Utilities::Helper::GetVerticesFromCollider2D(*box);
    // Unrotated the corners sit at (1 +- 2, +-1) from the position; a quarter turn maps (x, y) to (-y, x).
    const glm::vec2 expected[4] = {{-1, 3}, {-1, -1}, {1, -1}, {1, 3}};
    // The order counts as well: before the turn these are the top right, top left, bottom left and
    // bottom right corners. The top right one at (3, 1) becomes (-1, 3), without the object's
    // position of (10, 5).
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5) << i;
    }
    EXPECT_FLOAT_EQ(object->Rotation(), 90.0f);  // put back
}

}  // namespace
