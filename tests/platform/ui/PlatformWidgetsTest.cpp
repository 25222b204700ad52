/*
 * Puts a slider, a toggle, dropdowns, a scroll view and a horizontal layout group on the test
 * canvas, drives the input widgets with simulated clicks, drags and keys, and checks the values,
 * events and geometry that result. The fixture adds MakeSlider and Drag to the pointer and key
 * helpers it inherits, while the free function MakeScroll builds the viewport and content that
 * both scroll tests share. Listeners append to a local `seen` vector, so the tests can tell a
 * silent change from an announced one. Where start-up or layout work must have happened before a
 * check, a frame is run first; the layout group is rebuilt directly instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/localization/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderPass.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/LocalizedDropdown.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "support/UiTest.h"

using engine::SceneObject;

namespace {

// Drag sends an intermediate move at the halfway point before the one at `to`, so a widget sees
// movement in two steps, and the release happens where the last move ended.
class PlatformWidgetsTest : public testsupport::UiTest {
protected:
    // A slider 1000 wide from x 100 with a track child holding the handle.
    engine::Slider* MakeSlider() {
        engine::Image* back = AddImage(*root, "Slider", {100, 500}, {1100, 540});
        auto* slider = back->Owner().AddComponent<engine::Slider>();
        auto* handle = SceneObject::Create("Handle", &back->Owner())->AddComponent<engine::RectTransform>();
        handle->SetSizeDelta({20, 0});
        slider->handleRect = handle;
        // The lower limit is just above 0, so a value held at the minimum can be told apart from a
        // plain 0.
        slider->SetRange(0.0001f, 1.0f);
        return slider;
    }
    static void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        MoveTo(from + (to - from) * 0.5f);
        MoveTo(to);
        Release(to);
    }
};

// The pointer's x maps linearly from the element's left edge to its right one: a press at 600
// gives (600 - 100) / 1000 = 0.5 of the range. The press itself already sets the value, before any
// movement, and a pointer outside the element is held to the nearer end.
TEST_F(PlatformWidgetsTest, SliderFollowsPressAndDragWithinItsRangeAndNotifiesOnlyChanges) {
    engine::Slider* slider = MakeSlider();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Press({600, 520});
    EXPECT_NEAR(slider->Value(), 0.5f, 0.001f);
    MoveTo({850, 520});
    MoveTo({2000, 520});  // past the end: the maximum
    Release({2000, 520});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The press lands at 1099 because a rectangle does not contain its right edge, so a press at
    // 1100 would miss the slider. Once the drag has begun the pointer may leave the element.
    Drag({1099, 520}, {0, 520});  // past the start: the minimum, never 0
    EXPECT_FLOAT_EQ(slider->Value(), 0.0001f);
    // Entry 0 came from the press at 600 and entry 1 from the move to 850, (850 - 100) / 1000 =
    // 0.75. An extra event for either would shift this index.
    EXPECT_NEAR(seen.at(1), 0.75f, 0.001f);
    // The handle sits at the value.
    EXPECT_FLOAT_EQ(slider->handleRect->AnchorMin().x, slider->NormalizedValue());
    const size_t count = seen.size();
    // The silent set has to come first: it takes the value from 0.0001 to 0.3 without an event, so
    // the SetValue after it finds nothing to change. Called on its own, SetValue(0.3f) would
    // notify and raise the count.
    slider->SetValueWithoutNotify(0.3f);
    slider->SetValue(0.3f);  // no change, no event
    EXPECT_EQ(seen.size(), count);
}

TEST_F(PlatformWidgetsTest, SliderStepsWithTheArrowKeysWhileSelected) {
    engine::Slider* slider = MakeSlider();
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    slider->SetValue(5);
    // Arrow keys go to the selected widget, so without this the value would stay at 5. With whole
    // numbers a key press moves by 1: 5, 6, 7, then back to 6.
    slider->Select();
    PressKey(engine::Key::RightArrow);
    PressKey(engine::Key::RightArrow);
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    PressKey(engine::Key::LeftArrow);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    slider->SetValue(3.6f);  // whole numbers round
    EXPECT_FLOAT_EQ(slider->Value(), 4);
}

TEST_F(PlatformWidgetsTest, ToggleFlipsOnClickAndShowsItsCheckWhileOn) {
    engine::Image* back = AddImage(*root, "Toggle", {100, 100}, {200, 200});
    engine::Image* check = AddImage(back->Owner(), "Check", {10, 10}, {90, 90});
    auto* toggle = back->Owner().AddComponent<engine::Toggle>();
    toggle->graphic = check;
    // `graphic` is assigned after the toggle was added, so a frame runs before the check is read;
    // it must then be hidden, as the toggle starts off.
    Frames(1);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    EXPECT_FALSE(check->Enabled());
    Click(back->Owner());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    Click(back->Owner());
    // Two clicks have turned the toggle on and off again. This turns it on silently, which is why
    // the list ends at false, and it gives the last click a state to disturb: if the disabled
    // toggle still reacted, it would go off.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle->SetInteractable(false);
    Click(back->Owner());
    EXPECT_TRUE(toggle->IsOn());
}

// One dropdown goes through three rounds: choosing with the mouse, dismissing with a click
// outside, and choosing with the keyboard. `seen` is compared after the second round, so the
// single 2 in it shows that neither opening nor dismissing the list notifies.
TEST_F(PlatformWidgetsTest, DropdownOpensChoosesAndClosesOnAClickOutside) {
    engine::Image* back = AddImage(*root, "Dropdown", {100, 600}, {500, 660});
    auto* dropdown = back->Owner().AddComponent<engine::Dropdown>();
    auto* caption = SceneObject::Create("Caption", &back->Owner())->AddComponent<engine::Label>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"Low", "Medium", "High"});
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    Frames(1);
    EXPECT_EQ(caption->text, "Low");

    Click(back->Owner());
    ASSERT_TRUE(dropdown->IsExpanded());
    // The item objects exist once the list is open, but their positions are read after a frame,
    // when the list has been laid out.
    Frames(1);
    auto items = dropdown->ItemObjects();
    ASSERT_EQ(items.size(), 3u);
    // The list opens below the element and in front of everything.
    EXPECT_LT(Centre(*items[0]).y, 600.0f);
    Click(*items[2]);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->text, "High");

    Click(back->Owner());
    Click({1500, 100});  // outside: closes, chooses nothing
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(seen, std::vector<int>{2});

    // Keyboard: open, move down from the chosen option (wrapping nowhere), submit.
    dropdown->SetValueWithoutNotify(0);
    // Selection sends the keys to the dropdown. The first Return opens the closed list and the
    // second submits the option under the focus, which one step down has moved from 0 to 1.
    dropdown->Select();
    PressKey(engine::Key::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    PressKey(engine::Key::DownArrow);
    PressKey(engine::Key::Return);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_FALSE(dropdown->IsExpanded());
}

// The value is held within 0 and the last index. With two options, 5 becomes 1 and -2 becomes 0;
// with none, 0 is kept although no option stands behind it.
TEST_F(PlatformWidgetsTest, DropdownValueAlwaysNamesAnOption) {
    engine::Image* back = AddImage(*root, "Dropdown", {100, 600}, {500, 660});
    auto* dropdown = back->Owner().AddComponent<engine::Dropdown>();
    dropdown->SetValue(3);  // no options yet
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->AddOptions({"a", "b"});
    for (auto [asked, held] : std::vector<std::pair<int, int>>{{5, 1}, {-2, 0}, {1, 1}}) {
        dropdown->SetValue(asked);
        EXPECT_EQ(dropdown->Value(), held) << asked;
    }
}

// The ids are what LocalizedDropdown keeps, and the texts in the Dropdown beside it are derived
// from them. A change of language rewrites those texts at once, with no frame in between, and
// leaves the chosen index alone.
TEST_F(PlatformWidgetsTest, LocalizedDropdownKeepsIdsAndShowsTranslations) {
    engine::Localization::AddLanguage("English", {{"q.low", "Low"}, {"q.high", "High"}});
    engine::Localization::AddLanguage("Deutsch", {{"q.low", "Niedrig"}, {"q.high", "Hoch"}});
    engine::Localization::SetLanguage("English");
    engine::Image* back = AddImage(*root, "Dropdown", {100, 600}, {500, 660});
    auto* dropdown = back->Owner().AddComponent<engine::Dropdown>();
    auto* localized = back->Owner().AddComponent<engine::LocalizedDropdown>();
    localized->AddOption("q.low");
    localized->AddOption("q.high");
    dropdown->SetValue(1);
    engine::Localization::SetLanguage("Deutsch");
    EXPECT_EQ(dropdown->options.at(1).text, "Hoch");
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(localized->OptionIds().at(1), "q.high");
}

// A viewport 400 high over a column of `rows` rows of 100.
struct ScrollFixture {
    engine::ScrollView* scroll;
    engine::RectTransform* content;
};
// AddImage comes in as a member pointer because this free function has no access of its own to the
// fixture's helpers. The content gets the viewport's width and hangs from its top edge.
ScrollFixture MakeScroll(testsupport::UiTest& test, SceneObject& root, int rows,
                         engine::Image* (testsupport::UiTest::*add)(SceneObject&, const std::string&,
                                                                    glm::vec2, glm::vec2)) {
    engine::Image* view = (test.*add)(root, "View", {100, 100}, {500, 500});
    view->Owner().AddComponent<engine::RectClip>();
    auto* scroll = view->Owner().AddComponent<engine::ScrollView>();
    auto* content = SceneObject::Create("Content", &view->Owner())->AddComponent<engine::RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, where the anchors are too, an anchored y of 0 means scrolled
    // to the top, and a positive y is the distance the content has moved up.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 100.0f * static_cast<float>(rows)});
    scroll->content = content;
    scroll->horizontal = false;
    return {scroll, content};
}

// The using-declaration makes the helper public here. A TEST_F body is a class derived from this
// one, and C++ would not let it form &ScrollViewTest::AddImage from a protected name.
class ScrollViewTest : public PlatformWidgetsTest {
public:
    using PlatformWidgetsTest::AddImage;
};

// The position runs from 1 at the top to 0 at the bottom, so y = (1 - position) * (content height
// - viewport height). Ten rows leave 1000 - 400 = 600 to scroll, and 0.5 gives 300.
TEST_F(ScrollViewTest, NormalizedPositionMapsToTheContentAndIsDefinedWhenNothingScrolls) {
    auto [scroll, content] = MakeScroll(*this, *root, 10, &ScrollViewTest::AddImage);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // top
    scroll->SetVerticalNormalizedPosition(0.0f);                  // bottom: 600 moved up
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300.0f);

    // An empty list and one that exactly fits: a defined position (the top), never NaN.
    for (int rows : {0, 4, 2}) {
        // Heights of 0, 400 and 200 leave nothing to scroll in a 400 high viewport; at 400 the
        // position would be 0 / 0. The requested 0.3 is ignored, and the offset of 300 left from
        // above goes back to 0.
        content->SetSizeDelta({0, 100.0f * static_cast<float>(rows)});
        scroll->SetVerticalNormalizedPosition(0.3f);
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << rows;
        EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f) << rows;
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << rows;
    }
}

TEST_F(ScrollViewTest, DragScrollsWithinBoundsAndTheMaskLimitsHitsAndDrawing) {
    auto [scroll, content] = MakeScroll(*this, *root, 10, &ScrollViewTest::AddImage);
    // Rows as images inside the content; row 6 starts below the viewport.
    std::vector<engine::Image*> rows;
    for (int i = 0; i < 10; ++i) {
        engine::Image* row = AddImage(content->Owner(), "Row" + std::to_string(i), {0, 0}, {400, 100});
        // Anchored and pivoted at the content's top left, row i has its top 100 * i below the
        // content's top. Row 6 thus starts at 500 - 600 = -100 and has its centre at y -150, under
        // the viewport's lower edge at 100.
        row->Rect()->SetAnchors({0, 1}, {0, 1});
        row->Rect()->SetPivot({0, 1});
        row->Rect()->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
        rows.push_back(row);
    }
    Frames(1);
    const glm::vec2 hidden = Centre(rows[6]->Owner());
    auto hits = eventSystem->RaycastAll(hidden);
    EXPECT_TRUE(hits.empty());  // clipped away
    engine::NullRenderer renderer(1920, 1080);
    engine::UiRenderPass::Draw(renderer);
    for (const auto& c : renderer.Commands()) {
        ASSERT_TRUE(c.clip.has_value());
        // The clip is a corner and a size, so the view from (100, 100) to (500, 500) reads 100,
        // 100, 400, 400.
        EXPECT_EQ(*c.clip, (engine::Rect{100, 100, 400, 400}));
    }

    Drag({300, 200}, {300, 450});  // pull the content up 250
    EXPECT_NEAR(content->AnchoredPosition().y, 250.0f, 0.5f);
    // The pointer moves 850 up and leaves the viewport on the way. Added to the 250 already
    // scrolled that would be 1100, which is held to the 600 there is.
    Drag({300, 150}, {300, 1000});  // far past the end: stops at the bottom
    EXPECT_NEAR(content->AnchoredPosition().y, 600.0f, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 0.001f);
}

// A flexible width of -1 takes no share of the spare room. The three cells in the layout prefer
// 200 + 100 + 100 = 400 of 1000, and the remaining 600 is split into 150 and 450 on top of their
// preferred 100.
TEST_F(PlatformWidgetsTest, LayoutElementsGivePreferredSizesAndFlexibleWeights) {
    engine::Image* row = AddImage(*root, "Row", {0, 0}, {1000, 100});
    auto* group = row->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControl(true, false);
    std::vector<engine::RectTransform*> cells;
    struct Cell {
        float preferred, flexible;
        bool ignore;
    };
    for (Cell c : {Cell{200, -1, false}, Cell{100, 1, false}, Cell{100, 3, false}, Cell{50, -1, true}}) {
        // The starting width of 10 differs from each preferred width, so finding it again on the
        // ignored cell shows that the layout did not touch it.
        auto* rt = AddImage(row->Owner(), "Cell", {0, 0}, {10, 10})->Rect();
        auto* e = rt->Owner().AddComponent<engine::LayoutElement>();
        e->preferredWidth = c.preferred;
        e->flexibleWidth = c.flexible;
        e->ignoreLayout = c.ignore;
        cells.push_back(rt);
    }
    engine::LayoutPass::ForceRebuildLayoutImmediate(*row->Rect());
    // 600 left over, shared 1 : 3 between the flexible cells; the ignored one keeps its size.
    EXPECT_FLOAT_EQ(cells[0]->Size().x, 200);
    EXPECT_FLOAT_EQ(cells[1]->Size().x, 250);
    EXPECT_FLOAT_EQ(cells[2]->Size().x, 550);
    EXPECT_FLOAT_EQ(cells[3]->Size().x, 10);
    // Axis 0 is the width. The ignored cell's 50 is left out of the sum.
    EXPECT_FLOAT_EQ(group->PreferredSize(0), 400);
}

}  // namespace
