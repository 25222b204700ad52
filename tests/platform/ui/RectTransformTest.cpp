/*
 * Checks how a rectangle's anchors, pivot, size and offsets turn into screen pixels, and how the
 * canvas scale enters into it. Rectangles are added under the canvas root or under one another,
 * and their world corners are compared with bounds worked out by hand. Changes to the screen, the
 * canvas or a parent are read back at once, without running a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"

using engine::RectTransform;

namespace {

class RectTransformTest : public testsupport::UiTest {
protected:
    RectTransform* Add(engine::SceneObject& parent) {
        return engine::SceneObject::Create("rect", &parent)->AddComponent<RectTransform>();
    }
    // Corners 0 and 2 are opposite ones, lower left and upper right, so the result is min x, min
    // y, max x, max y.
    static glm::vec4 Bounds(const RectTransform& rt) {
        const auto c = rt.GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
};

// The reference is 1920 x 1080. A match of 0 takes the width's ratio and 1 the height's; between
// them the blend is geometric, so ratios of 2 and 1 at 0.5 give the square root of 2, not 1.5.
TEST_F(RectTransformTest, TheCanvasScalesFromItsReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    for (const Case c :
         {Case{1920, 1080, 0.5f, 1.0f}, Case{1280, 720, 0.0f, 2.0f / 3.0f}, Case{3840, 1080, 0.0f, 2.0f},
          Case{3840, 1080, 1.0f, 1.0f}, Case{3840, 1080, 0.5f, std::sqrt(2.0f)}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        const glm::vec2 size = root->GetComponent<RectTransform>()->Size();
        EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.width), 1e-2f) << "the canvas covers the screen";
        EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndOffsetsOnAScaledCanvas) {
    engine::Screen::SetSize(960, 540);  // half the reference: one canvas unit is half a pixel
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec4 bounds;  // screen pixels
    };
    // In the first row the anchor falls on (480, 270) and 200 x 100 units become 100 x 50 pixels,
    // hence 430 to 530 and 245 to 295. With stretched anchors the size is added to the parent's:
    // 1920 - 40 = 1880 units, or 940 pixels, from 10 to 950.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {430, 245, 530, 295}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}, {5, 10, 55, 60}},
        {"upper-right by its pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {910, 515, 960, 540}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {10, 5, 950, 535}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {0, 505, 960, 535}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Add(*root);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.position);
        const glm::vec4 b = Bounds(*rt);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(b[i], c.bounds[i], 1e-3f) << "bound " << i;
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndAChildFollowsItsParentsResize) {
    RectTransform* parent = Add(*root);
    parent->SetSizeDelta({400, 200});
    RectTransform* child = Add(parent->Owner());
    // Stretch takes insets, so the upper right one comes back negated as OffsetMax. The size
    // follows from the parent: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    child->Stretch({10, 20}, {30, 40});
    EXPECT_EQ(child->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->OffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(child->Size(), glm::vec2(360, 140));
    parent->SetSizeDelta({800, 200});
    const glm::vec4 b = Bounds(*child);
    // The parent is centred on (960, 540) and now reaches 400 to either side; the child's insets
    // still count from those moved edges.
    EXPECT_EQ(b, glm::vec4(960 - 400 + 10, 540 - 100 + 20, 960 + 400 - 30, 540 + 100 - 40));
}

// Leaving out the upper and right edges means that two rectangles side by side do not both claim a
// point on their common border.
TEST_F(RectTransformTest, ContainsItsLowerAndLeftEdgesButNotTheOthersNorAnythingWhenScaledToNothing) {
    RectTransform* rt = Add(*root);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 50});
    EXPECT_TRUE(rt->ContainsScreenPoint({0, 0}));
    EXPECT_TRUE(rt->ContainsScreenPoint({99.9f, 49.9f}));
    EXPECT_FALSE(rt->ContainsScreenPoint({100, 10}));
    EXPECT_FALSE(rt->ContainsScreenPoint({10, 50}));
    // A scale of 0 cannot be inverted, so there is no local point to return, and even the corner
    // where the rectangle has collapsed counts as outside.
    rt->Owner().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rt->ScreenPointToLocal({0, 0}).has_value());
    EXPECT_FALSE(rt->ContainsScreenPoint({0, 0}));
}

}  // namespace
