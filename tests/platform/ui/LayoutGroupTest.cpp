/*
 * Checks where column, row and grid layouts place their children. Group builds a box with equal
 * children and adds the layout under test; a test then changes its settings, and Placed runs a
 * frame and reports each child as x, y, width and height in world space, with y growing upwards.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/UiTest.h"

using engine::LayoutGroup;
using engine::RectTransform;

namespace {

class LayoutGroupTest : public testsupport::UiTest {
protected:
    // A 600 x 400 group at the canvas's lower-left corner with `n` children of 100 x 50.
    template <class G>
    G* Group(int n) {
        engine::Image* box = AddImage(*root, "group", {0, 0}, {600, 400});
        for (int i = 0; i < n; ++i) {
            auto* child = engine::SceneObject::Create(fmt::format("c{}", i), &box->Owner())
                              ->AddComponent<RectTransform>();
            child->SetSizeDelta({100, 50});
            children.push_back(child);
        }
        // The layout is added after its children exist, and they stay reachable through the
        // children list in creation order.
        return box->Owner().AddComponent<G>();
    }
    // Each child's lower-left corner and size, once the layouts are rebuilt before the next frame's use.
    std::vector<glm::vec4> Placed() {
        Frames(1);
        std::vector<glm::vec4> out;
        for (RectTransform* c : children) {
            // Corner 0 is the lower left and corner 2 the upper right, so their difference is the
            // size.
            const auto k = c->GetWorldCorners();
            out.push_back({k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y});
        }
        return out;
    }
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, AColumnHonoursPaddingSpacingAndAlignment) {
    auto* column = Group<engine::VerticalLayoutGroup>(2);
    // The first value pads the left and the third the top: the first child sits at 400 - 20 - 50 =
    // 330, the next at 330 - 5 - 50 = 275.
    column->SetPadding({10, 0, 20, 0});
    column->SetSpacing(5);
    EXPECT_EQ(Placed(), (std::vector<glm::vec4>{{10, 330, 100, 50}, {10, 275, 100, 50}}));
    column->SetChildAlignment(LayoutGroup::Alignment::LowerRight);
    // From the lower right, x is 600 - 100 = 500. The column now stands on the bottom edge, so the
    // last child is at 0 and the first at 50 + 5 = 55.
    EXPECT_EQ(Placed(), (std::vector<glm::vec4>{{500, 55, 100, 50}, {500, 0, 100, 50}}));
}

TEST_F(LayoutGroupTest, ARowThatControlsAndExpandsSharesItsLength) {
    auto* row = Group<engine::HorizontalLayoutGroup>(3);
    row->SetSpacing(30);
    row->SetChildControl(true, true);
    row->SetChildForceExpand(true, true);
    // Two gaps of 30 leave 540, or 180 for each of three children; the height fills all 400.
    EXPECT_EQ(Placed(), (std::vector<glm::vec4>{{0, 0, 180, 400}, {210, 0, 180, 400}, {420, 0, 180, 400}}));
    row->SetReverseArrangement(true);
    // Reversing swaps the places, so the first child takes the last slot.
    EXPECT_EQ(Placed()[0], glm::vec4(420, 0, 180, 400));
}

TEST_F(LayoutGroupTest, AGridFillsFromItsStartCornerAndSkipsInactiveChildren) {
    auto* grid = Group<engine::GridLayoutGroup>(3);
    grid->SetCellSize({100, 50});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    // Two columns of 100 stand at the group's left. Filling starts in the right one at x = 100,
    // goes on to 0, then drops to the next row at 300.
    EXPECT_EQ(Placed(),
              (std::vector<glm::vec4>{{100, 350, 100, 50}, {0, 350, 100, 50}, {100, 300, 100, 50}}));
    children[0]->Owner().SetActive(false);
    // Inactive children are still listed, so index 1 remains the second child, which has moved
    // into the first cell.
    const auto placed = Placed();
    EXPECT_EQ(placed[1], glm::vec4(100, 350, 100, 50)) << "an inactive child leaves its cell to the next";
}

}  // namespace
