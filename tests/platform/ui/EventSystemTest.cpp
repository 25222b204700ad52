/*
 * Drives pointer, finger and key input through the event system and checks which objects respond
 * and in what order. Small recorder components append their object's name and the hook to one
 * shared list, while buttons count clicks in integers owned by the test. Each test lays out images
 * by their corners, feeds input through the base fixture's helpers, then compares the list, the
 * counters or the selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTest.h"

using engine::PointerHook;
using engine::SceneObject;

namespace {

// Global because the recorders have no link to the fixture; SetUp empties it so that one test does
// not see the hooks of another.
std::vector<std::string> calls;  // the hooks delivered, in order

// Records the hooks it overrides, named after its object.
struct Hover : engine::Component {
    void OnPointerEntered(engine::PointerEventData&) override {
        calls.push_back(Owner().Name() + " entered");
    }
    void OnPointerLeft(engine::PointerEventData&) override { calls.push_back(Owner().Name() + " left"); }
};
struct Clicks : engine::Component {
    void OnPointerClicked(engine::PointerEventData&) override {
        calls.push_back(Owner().Name() + " clicked");
    }
};
struct Presses : engine::Component {
    void OnPointerPressed(engine::PointerEventData&) override {
        calls.push_back(Owner().Name() + " pressed");
    }
    void OnPointerReleased(engine::PointerEventData&) override {
        calls.push_back(Owner().Name() + " released");
    }
};
struct Drags : engine::Component {
    void OnDragStarted(engine::PointerEventData&) override {
        calls.push_back(Owner().Name() + " drag started");
    }
    void OnDragged(engine::PointerEventData&) override { calls.push_back(Owner().Name() + " dragged"); }
    void OnDragEnded(engine::PointerEventData&) override { calls.push_back(Owner().Name() + " drag ended"); }
};
struct Drops : engine::Component {
    void OnDropped(engine::PointerEventData&) override { calls.push_back(Owner().Name() + " dropped"); }
};
// Overrides privately, which the trait must still see.
struct PrivateClicks : engine::Component {
private:
    void OnPointerClicked(engine::PointerEventData&) override {}
};

// The hook mask is worked out at compile time from what a component type overrides, so a mistake
// here stops the build. A type that overrides no hook, such as Image, must give 0.
static_assert(engine::detail::PointerHooksOf<Clicks>() == static_cast<uint16_t>(PointerHook::Clicked));
static_assert(engine::detail::PointerHooksOf<PrivateClicks>() == static_cast<uint16_t>(PointerHook::Clicked));
static_assert(engine::detail::PointerHooksOf<engine::Image>() == 0);

class EventSystemTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        calls.clear();
    }
    std::vector<std::string> HitNames(glm::vec2 at) {
        // Runs a frame first so that objects added since the last one are laid out before the
        // raycast. The names keep the order of the hits, front to back.
        Frames(1);
        std::vector<std::string> names;
        for (const auto& hit : eventSystem->RaycastAll(at))
            names.push_back(hit.object->Name());
        return names;
    }
    engine::Button* AddButton(SceneObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                              int* clicks) {
        engine::Image* image = AddImage(parent, name, min, max);
        auto* button = image->Owner().AddComponent<engine::Button>();
        // The listener keeps the bare pointer, so the counter must outlive every click on the
        // button; the tests pass locals that live until their end.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, HitsGraphicsBySortingOrderThenHierarchy) {
    AddImage(*root, "back", {100, 100}, {500, 500});
    SceneObject* popup = SceneObject::Create("popup layer", root);
    auto* nested = popup->AddComponent<engine::Canvas>();
    // With its own sorting order of 5 the nested canvas rises above its siblings, so "popup" is
    // hit before "front" although "front" was added later.
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    popup->GetComponent<engine::RectTransform>()->Stretch();
    AddImage(*popup, "popup", {200, 200}, {300, 300});
    AddImage(*root, "front", {150, 150}, {450, 450});
    // It covers all the points tested and was added last on this canvas, yet it must not show up
    // in any result, because it is no raycast target.
    AddImage(*root, "ghost", {0, 0}, {600, 600})->raycastTarget = false;
    SceneObject* under = SceneObject::Create("Under Canvas");
    // A separate canvas with order -1 is hit last, even though it was created after everything
    // else.
    under->AddComponent<engine::Canvas>()->sortingOrder = -1;
    AddImage(*under, "under", {0, 0}, {600, 600});

    EXPECT_EQ(HitNames({250, 250}), (std::vector<std::string>{"popup", "front", "back", "under"}));
    // This point is inside "back", which starts at 100, but short of "front" at 150 and "popup" at
    // 200.
    EXPECT_EQ(HitNames({120, 120}), (std::vector<std::string>{"back", "under"}));
    EXPECT_EQ(HitNames({500, 500}),
              (std::vector<std::string>{"under"}));  // upper and right edges are outside
}

TEST_F(EventSystemTest, CanvasGroupsLetClicksThroughOrLockTheirButtons) {
    int behind = 0, locked = 0;
    AddButton(*root, "behind", {0, 0}, {800, 800}, &behind);
    engine::Image* cover = AddImage(*root, "cover", {0, 0}, {400, 400});
    // The group sits on the covering image itself, which lies in front of "behind" up to 400, so
    // its setting decides which of the two receives a click at (200, 200).
    auto* group = cover->Owner().AddComponent<engine::CanvasGroup>();
    SceneObject* panel = SceneObject::Create("panel", root);
    panel->AddComponent<engine::RectTransform>()->Stretch();
    // This group is on the button's parent, so the check below covers a setting inherited from
    // further up.
    auto* panelGroup = panel->AddComponent<engine::CanvasGroup>();
    AddButton(*panel, "locked", {1000, 0}, {1400, 400}, &locked);

    group->blocksRaycasts = false;
    Click({200, 200});
    EXPECT_EQ(behind, 1) << "a group that does not block lets the click reach the button behind";
    group->blocksRaycasts = true;
    Click({200, 200});
    EXPECT_EQ(behind, 1) << "a blocking group catches it";

    panelGroup->interactable = false;
    Click({1200, 200});
    EXPECT_EQ(locked, 0) << "a button under a non-interactable group does not click";
    panelGroup->interactable = true;
    // The same click with only the flag changed back shows that the flag, and not the position,
    // held back the earlier one.
    Click({1200, 200});
    EXPECT_EQ(locked, 1);
}

TEST_F(EventSystemTest, ClicksGoToTheNearestHandlerOnlyWhenPressAndReleaseMeet) {
    int clicks = 0;
    engine::Button* button = AddButton(*root, "button", {0, 0}, {400, 200}, &clicks);
    engine::Image* child =
        AddImage(button->Owner(), "child", {0, 0}, {100, 100});  // inside the button, in front
    engine::Image* inner = AddImage(button->Owner(), "inner", {300, 0}, {400, 100});
    // Inner takes presses and clicks itself, so neither travels up to the button that contains it.
    inner->Owner().AddComponent<Presses>();
    inner->Owner().AddComponent<Clicks>();
    AddImage(*root, "elsewhere", {600, 0}, {800, 200});

    Click(Centre(child->Owner()));
    EXPECT_EQ(clicks, 1) << "a click on a child without handlers goes up to the button";
    Click(Centre(inner->Owner()));
    EXPECT_EQ(clicks, 1) << "a child that handles presses and clicks takes them itself";
    // The click comes after the release. The earlier click on "child" left nothing in the list,
    // since the button only counts.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner pressed", "inner released", "inner clicked"}));
    // This point lies on the button above both children, which reach up to 100, so the button
    // itself takes the press.
    Press({200, 150});
    Release({700, 100});
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";
}

TEST_F(EventSystemTest, DropReachesTheTargetBeforeTheDragEndsOnTheSource) {
    engine::Image* source = AddImage(*root, "source", {0, 0}, {200, 200});
    source->Owner().AddComponent<Drags>();
    source->Owner().AddComponent<Clicks>();
    engine::Image* holder = AddImage(*root, "holder", {1000, 0}, {1200, 200});
    holder->Owner().AddComponent<Presses>();
    // Corners are relative to the parent, so the handle covers x from 1000 to 1100 on the canvas.
    // It handles drags but not presses, which therefore go up to the holder.
    AddImage(holder->Owner(), "handle", {0, 0}, {100, 100})->Owner().AddComponent<Drags>();
    AddImage(*root, "target", {400, 0}, {600, 200})->Owner().AddComponent<Drops>();

    Press({100, 100});
    MoveTo({105, 100});
    EXPECT_TRUE(calls.empty()) << "within the drag threshold nothing starts";
    // This move passes the threshold and delivers both the start and a first drag; the next move
    // adds the second "dragged".
    MoveTo({300, 100});
    MoveTo({500, 100});
    Release({500, 100});
    // The source also handles clicks, but a release over another object after a drag gives it
    // none.
    EXPECT_EQ(calls, (std::vector<std::string>{"source drag started", "source dragged", "source dragged",
                                               "target dropped", "source drag ended"}));

    // A press held by another object than the dragged one is released there when the drag starts, and
    // cannot click any more.
    calls.clear();
    // Press and drag look for their handlers separately: from the handle, the press finds the
    // holder above it while the drag finds the handle itself.
    Press({1050, 50});
    MoveTo({1150, 150});
    Release({1150, 150});
    // The holder's release falls between the drag's start and its first movement. No drop appears,
    // because nothing under the final point handles one.
    EXPECT_EQ(calls, (std::vector<std::string>{"holder pressed", "handle drag started", "holder released",
                                               "handle dragged", "handle drag ended"}));
}

TEST_F(EventSystemTest, EnterAndLeaveFollowTheHoveredChain) {
    engine::Image* parent = AddImage(*root, "P", {0, 0}, {800, 400});
    parent->Owner().AddComponent<Hover>();
    AddImage(parent->Owner(), "A", {0, 0}, {300, 300})->Owner().AddComponent<Hover>();
    AddImage(parent->Owner(), "B", {400, 0}, {700, 300})->Owner().AddComponent<Hover>();

    // Entering goes from the innermost object outwards, so A is told before P.
    MoveTo({100, 100});
    // P contains both A and B and stays hovered, so it gets neither hook while the pointer crosses
    // between them.
    MoveTo({500, 100});
    // At y = 350 the pointer is above B, which ends at 300, but still inside P, which ends at 400;
    // only B is left.
    MoveTo({500, 350});
    MoveTo({1500, 900});
    EXPECT_EQ(calls, (std::vector<std::string>{"A entered", "P entered", "A left", "B entered", "B left",
                                               "P left"}));
}

TEST_F(EventSystemTest, AFingerDownAndUpWithinOneFrameStillClicks) {
    int clicks = 0;
    AddButton(*root, "button", {0, 0}, {400, 200}, &clicks);
    engine::InputEvent e;
    e.position = {200, 100};
    e.fingerId = 3;
    e.type = engine::InputEvent::Type::FingerDown;
    // Both events are injected before any frame runs, so handling that looked only at the finger's
    // state once per frame would miss the tap. They share a position and a finger id.
    engine::Input::Inject(e);
    e.type = engine::InputEvent::Type::FingerUp;
    engine::Input::Inject(e);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ArrowKeysMoveTheSelectionAlongTheNavigationAndReturnSubmits) {
    int top = 0, middle = 0, bottom = 0;
    engine::Button* a = AddButton(*root, "top", {0, 600}, {400, 700}, &top);
    engine::Button* b = AddButton(*root, "middle", {0, 400}, {400, 500}, &middle);
    engine::Button* c = AddButton(*root, "bottom", {0, 200}, {400, 300}, &bottom);
    // It shares the counter of "bottom", so the final sum also shows that this button was not
    // submitted.
    AddButton(*root, "unselectable", {0, 0}, {400, 100}, &bottom)->navigation.mode =
        engine::Navigation::Mode::None;
    // Nothing is selected yet; this only names where the first arrow key lands, so that key does
    // not move on to "middle".
    eventSystem->firstSelectedObject = &a->Owner();

    PressKey(engine::Key::DownArrow);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), &a->Owner())
        << "the first move selects the first selectable";
    PressKey(engine::Key::DownArrow);
    PressKey(engine::Key::DownArrow);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), &c->Owner());
    // The button below has navigation mode None, so the selection has nowhere to go and stays at
    // the bottom one.
    PressKey(engine::Key::DownArrow);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), &c->Owner()) << "nothing selectable below";
    PressKey(engine::Key::UpArrow);
    EXPECT_TRUE(b->IsSelected());
    PressKey(engine::Key::Return);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(top + bottom, 0);
}

}  // namespace
