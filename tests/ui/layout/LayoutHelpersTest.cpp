/*
 * Checks the layout and pointer helpers against rectangles worked out by hand on a 1920 x 1080
 * canvas whose origin is its centre. Most tests make boxes with Centred, run one helper over them
 * and compare positions or anchors; helpers that react over time are given frames first. The safe
 * zone keeps its list of zones and its change event in static state, so the fixture resets that
 * state before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"
#include "ui/connectors/UIScreenConnector.h"
#include "ui/layout/CanvasSafeZone.h"
#include "ui/layout/GridLayoutExtensions.h"
#include "ui/layout/PreventUIOverlaping.h"
#include "ui/layout/RectTransformExtensions.h"
#include "ui/layout/UIHelper.h"
#include "ui/layout/UILinearLayout.h"
#include "ui/pointer/MouseOverRecttransform.h"
#include "ui/pointer/PointOverRectTransformGroup.h"

using engine::SceneObject;
using Utilities::UI::UIHelper;

namespace {

class LayoutHelpersTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CanvasSafeZone::ResetScreenState();
    }
    void TearDown() override {
        CanvasSafeZone::ResetScreenState();
        UiTest::TearDown();
    }
    // A rectangle centred in the canvas.
    engine::RectTransform* Centred(glm::vec2 size, const std::string& name = "Box") {
        // The box hangs under the fixture's root and belongs to the scene, so callers don't delete
        // it. A new rectangle lies at the canvas centre, which the expected numbers in the tests
        // rely on.
        auto* rt = SceneObject::Create(name, root)->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
};

TEST_F(LayoutHelpersTest, KeepFullyOnScreenClampsToTheCanvasAlsoWhenTheRectangleIsWider) {
    // The canvas is 1920 x 1080 in these tests.
    struct Case {
        glm::vec2 size, asked, held;
    };
    // The centre may move by half the canvas minus half the box: 960 - 50 = 910 across and 540 -
    // 25 = 515 up. For a width of 2000 the bounds cross, lower -960 + 1000 = 40 and upper 960 -
    // 1000 = -40. The lower bound is tested first, so -100 gives 40, while 100 passes it and is
    // held at -40.
    const std::vector<Case> cases = {
        {{100, 50}, {0, 0}, {0, 0}},
        {{100, 50}, {2000, 2000}, {910, 515}},
        {{100, 50}, {-2000, -600}, {-910, -515}},
        {{2000, 50}, {-100, 0}, {40, 0}},  // wider: the lower bound (+40) when below it
        {{2000, 50}, {100, 0}, {-40, 0}},  // else the upper bound (-40)
    };
    for (const Case& c : cases) {
        auto* rt = Centred(c.size);
        auto* connector = rt->Owner().AddComponent<UIScreenConnector>();
        const glm::vec3 held = connector->KeepFullyOnScreen({c.asked.x, c.asked.y, 7});
        EXPECT_FLOAT_EQ(held.x, c.held.x) << c.size.x << " " << c.asked.x;
        EXPECT_FLOAT_EQ(held.y, c.held.y) << c.size.x << " " << c.asked.y;
        // Depth passes through unchanged.
        EXPECT_FLOAT_EQ(held.z, 7);
    }
}

TEST_F(LayoutHelpersTest, ScreenConnectorPinsItsRectangleToAScreenPointAsACanvasPosition) {
    SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* rt = Centred({100, 50});
    auto* connector = rt->Owner().AddComponent<UIScreenConnector>();
    connector->Position = {1440, 270};  // three quarters across, a quarter up
    connector->offset2D = {10, 0};
    connector->SetPosition();
    // Screen point minus the canvas centre plus the offset: 1440 - 960 + 10 = 490 and 270 - 540 =
    // -270.
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(490, -270));
    engine::Engine::Destroy(engine::Camera::Main()->Owner());
    Frames(1);
    // The connector's camera has just been destroyed, so its pointer is cleared before the next
    // call.
    connector->cam = nullptr;
    connector->SetPosition();  // no camera: the canvas centre plus the offset
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(10, 0));
}

TEST_F(LayoutHelpersTest, AnchorsAndPivotFollowTheTable) {
    struct Case {
        UIHelper::Anchor anchor;
        bool extended;
        glm::vec2 min, max, pivot;
    };
    // Extended spreads the anchors along the whole edge; otherwise both sit at the edge's middle.
    // The pivot lies on the edge in either form, as the two Down rows show. A value outside the
    // enumeration gives zero for all three.
    const std::vector<Case> cases = {
        {UIHelper::Anchor::Left, true, {0, 0}, {0, 1}, {0, 0.5f}},
        {UIHelper::Anchor::Right, false, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
        {UIHelper::Anchor::Up, true, {0, 1}, {1, 1}, {0.5f, 1}},
        {UIHelper::Anchor::Down, true, {0, 0}, {1, 0}, {0.5f, 0}},
        {UIHelper::Anchor::Down, false, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
        {static_cast<UIHelper::Anchor>(9), true, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        auto* rt = Centred({10, 10});
        UIHelper::SetAnchorsAndPivot(*rt, c.anchor, c.extended);
        EXPECT_EQ(rt->AnchorMin(), c.min) << static_cast<int>(c.anchor);
        EXPECT_EQ(rt->AnchorMax(), c.max) << static_cast<int>(c.anchor);
        EXPECT_EQ(rt->Pivot(), c.pivot) << static_cast<int>(c.anchor);
    }
}

TEST_F(LayoutHelpersTest, GridSizeCountsColumnsAndRows) {
    using C = engine::GridLayoutGroup::Constraint;
    struct Case {
        C constraint;
        int count;
        std::vector<float> xs;  // the children's anchored x
        glm::ivec2 size;
    };
    // A fixed count sets one side and the other is rounded up: 7 cells in 3 columns need 3 rows,
    // and in 2 rows need 4 columns. A flexible grid is measured from the x values: 0, 100, 200
    // make 3 columns before x repeats, so 5 cells take 2 rows. Cells all at the same x count as
    // one column.
    const std::vector<Case> cases = {
        {C::FixedColumnCount, 3, std::vector<float>(7, 0), {3, 3}},
        {C::FixedRowCount, 2, std::vector<float>(7, 0), {4, 2}},
        {C::Flexible, 1, {0, 100, 200, 0, 100}, {3, 2}},
        {C::Flexible, 1, {5, 5, 5}, {1, 3}},  // not laid out yet
        {C::FixedColumnCount, 3, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        auto* grid = Centred({10, 10}, "Grid")->Owner().AddComponent<engine::GridLayoutGroup>();
        grid->SetEnabled(false);  // keep the x values as given
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        for (float x : c.xs) {
            auto* child = SceneObject::Create("Cell", &grid->Owner())->AddComponent<engine::RectTransform>();
            child->SetAnchoredPosition({x, 0});
        }
        EXPECT_EQ(GridLayoutExtensions::Size(*grid), c.size) << c.xs.size();
    }
    auto* grid = Centred({10, 10}, "Grid")->Owner().AddComponent<engine::GridLayoutGroup>();
    // A cell is added because an empty grid has the size 0 x 0, as the table shows, and here the
    // unknown constraint itself is to be reached.
    SceneObject::Create("Cell", &grid->Owner())->AddComponent<engine::RectTransform>();
    grid->SetConstraint(static_cast<C>(5));
    EXPECT_THROW(GridLayoutExtensions::Size(*grid), std::out_of_range);
}

TEST_F(LayoutHelpersTest, SafeZoneFitsTheSafeAreaAndOnlyTheFirstWatchesTheScreen) {
    struct Case {
        engine::Rect safe;
        glm::vec2 min, max;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1920, 1080}, {0, 0}, {1, 1}},
        {{96, 0, 1728, 1032}, {0.05f, 0}, {0.95f, 1032.0f / 1080.0f}},  // notch and a bottom bar
    };
    for (const Case& c : cases) {
        // Set before the zone is added and checked without running a frame, so the fit has to
        // happen as the component is created. In the second case x runs from 96 / 1920 = 0.05 to
        // 1824 / 1920 = 0.95.
        engine::Screen::SetSafeArea(c.safe);
        auto* zone = Centred({10, 10}, "Safe")->Owner().AddComponent<CanvasSafeZone>();
        EXPECT_NEAR(zone->m_safeAreaTransform->AnchorMin().x, c.min.x, 1e-5);
        EXPECT_NEAR(zone->m_safeAreaTransform->AnchorMax().x, c.max.x, 1e-5);
        EXPECT_NEAR(zone->m_safeAreaTransform->AnchorMax().y, c.max.y, 1e-5);
        // Each zone leaves before the next is made, so none of them is still in the list when the
        // order of zones is tested below.
        engine::Engine::Destroy(zone->Owner());
        Frames(1);
    }

    auto* first = Centred({10, 10}, "First")->Owner().AddComponent<CanvasSafeZone>();
    auto* second = Centred({10, 10}, "Second")->Owner().AddComponent<CanvasSafeZone>();
    int raised = 0;
    auto sub = CanvasSafeZone::OnResolutionOrOrientationChanged().Subscribe([&] { ++raised; });
    // A safe-area change refits every zone, and raises nothing.
    engine::Screen::SetSafeArea({0, 0, 960, 1080});
    Frames(1);
    // 960 / 1920. The second zone is checked because it is not the one that watches the screen and
    // must still be refitted.
    EXPECT_FLOAT_EQ(second->m_safeAreaTransform->AnchorMax().x, 0.5f);
    EXPECT_EQ(raised, 0);
    engine::Screen::SetSize(2400, 1080);
    Frames(2);
    EXPECT_EQ(raised, 1);  // once, though two zones live
    // With the first zone gone the second moves to the front of the list, and with that takes over
    // the watching.
    engine::Engine::Destroy(first->Owner());
    Frames(1);
    EXPECT_EQ(CanvasSafeZone::Helpers().front(), second);
    engine::Screen::SetSize(1920, 1080);
    Frames(1);
    EXPECT_EQ(raised, 2);  // the next in the list watches now
    // The event is static and the handler refers to a local counter, so it must not outlive this
    // test.
    CanvasSafeZone::OnResolutionOrOrientationChanged().Unsubscribe(sub);
}

TEST_F(LayoutHelpersTest, OverlappingElementsArePushedUpByTheirHeightDifference) {
    auto* holder = Centred({10, 10}, "Stack")->Owner().AddComponent<Utilities::UI::PreventUIOverlaping>();
    auto* low = Centred({200, 100}, "Low");
    auto* high = Centred({200, 100}, "High");
    low->SetAnchoredPosition({0, 10});
    high->SetAnchoredPosition({0, 30});
    // Added in the wrong order on purpose, so the sorting has something to do.
    holder->Add(*high);
    holder->Add(*low);
    EXPECT_EQ(holder->Elements().front().Get(), low);  // sorted by bottom edge
    Frames(1);
    // The upper box moves up by the distance between the two, which doubles it each frame: 20, 40,
    // 80, then 160. Its y goes 30, 50, 90, 170 and stays there, because boxes 100 high no longer
    // overlap at 160. The lower box keeps its place at 10.
    EXPECT_FLOAT_EQ(high->AnchoredPosition().y, 50);
    Frames(1);
    EXPECT_FLOAT_EQ(high->AnchoredPosition().y, 90);
    Frames(1);
    EXPECT_FLOAT_EQ(high->AnchoredPosition().y, 170);  // 160 apart: no longer overlapping
    Frames(1);
    EXPECT_FLOAT_EQ(high->AnchoredPosition().y, 170);
}

TEST_F(LayoutHelpersTest, PointOverTestersReportEnterAndExitOnce) {
    auto* rt = Centred({200, 200}, "Area");  // screen 860..1060 x 440..640
    auto* tester = rt->Owner().AddComponent<Utilities::UI::MouseOverRecttransform>();
    tester->rt = rt;
    std::vector<std::string> seen;
    tester->OnOver.AddListener([&] { seen.push_back("over"); });
    tester->OnExit.AddListener([&] { seen.push_back("exit"); });
    MoveTo({960, 540});
    // A second move inside the area must not report "over" again.
    MoveTo({970, 540});
    rt->Owner().SetActive(false);
    rt->Owner().SetActive(true);  // still over: its trigger state says so, nothing again
    MoveTo({975, 540});
    MoveTo({10, 10});
    EXPECT_EQ(seen, (std::vector<std::string>{"over", "exit"}));

    auto* group = rt->Owner().AddComponent<Utilities::UI::PointOverRectTransformGroup>();
    // IsOver repeats the answer of the last PointIsOver call and does no test of its own, so it is
    // false until a point has been asked about.
    EXPECT_FALSE(group->IsOver());  // before any question
    group->rts.emplace_back(tester);
    EXPECT_TRUE(group->PointIsOver({900, 500}));
    EXPECT_TRUE(group->IsOver());
    EXPECT_FALSE(group->PointIsOver({1060, 640}));  // upper edges are outside
}

TEST_F(LayoutHelpersTest, LinearLayoutPlacesBySlotAndRenumbersOnRemoval) {
    auto* layout = Centred({10, 10}, "Line")->Owner().AddComponent<Utilities::UI::UILinearLayout>();
    layout->spacing = 50;
    layout->direction = {0, -1};
    auto* a = Centred({10, 10}, "A");
    auto* b = Centred({10, 10}, "B");
    auto* c = Centred({10, 10}, "C");
    layout->AddItem(*a);
    layout->AddItem(*b);
    layout->AddItem(*a);
    // Items without a number take the next slot, so the first three lie in slots 0, 1 and 2. An
    // explicit slot may leave a gap: 7 x 50 downwards is -350.
    layout->AddItem(*c, 7);
    EXPECT_FLOAT_EQ(c->AnchoredPosition().y, -350);
    // Removal numbers the remaining items from 0 again and closes the gap, so B moves to slot 0
    // and C from slot 7 to slot 1.
    layout->RemoveItem(*a);  // both entries go
    ASSERT_EQ(layout->ItemsCount(), 2);
    EXPECT_FLOAT_EQ(b->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(c->AnchoredPosition().y, -50);
    layout->spacing = 20;  // relayed at the next tick
    Frames(1);
    EXPECT_FLOAT_EQ(c->AnchoredPosition().y, -20);
}

TEST_F(LayoutHelpersTest, RectangleHelpers) {
    auto* a = Centred({100, 100}, "A");
    auto* b = Centred({100, 100}, "B");
    // The distance equals half of each width, 50 + 50. Rectangles that share just an edge do not
    // count as overlapping; one unit closer they do.
    b->SetAnchoredPosition({100, 0});  // touching edges
    EXPECT_FALSE(UIHelper::Overlaps(*a, *b));
    b->SetAnchoredPosition({99, 0});
    EXPECT_TRUE(UIHelper::Overlaps(*a, *b));
    // Position is the lower left corner on the screen, 960 - 50 and 540 - 50, followed by the
    // size.
    EXPECT_EQ(UIHelper::WorldRect(*a), (engine::Rect{910, 490, 100, 100}));

    auto* stretched = Centred({0, 0}, "Stretched");
    stretched->Stretch();
    RectTransformExtensions::SetLeft(*stretched, 10);
    RectTransformExtensions::SetRight(*stretched, 20);
    RectTransformExtensions::SetTop(*stretched, 30);
    RectTransformExtensions::SetBottom(*stretched, 40);
    // All four setters take distances inward from the edge. Left and bottom are stored as they
    // are, right and top with the sign turned.
    EXPECT_EQ(stretched->OffsetMin(), glm::vec2(10, 40));
    EXPECT_EQ(stretched->OffsetMax(), glm::vec2(-20, -30));
    // Screen coordinates start at a corner and canvas ones at the centre, so half the canvas is
    // taken off: 0 - 960 and 1080 - 540.
    EXPECT_EQ(UIHelper::ScreenToCanvas(*root->GetComponent<engine::RectTransform>(), {0, 1080}),
              glm::vec2(-960, 540));
}

}  // namespace
