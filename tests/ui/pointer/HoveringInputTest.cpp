// The hover input picks 3D objects under the pointer through the main camera and reports hover, select,
// drop and cancel in the order a drag-and-drop listener relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/physics3d/BoxCollider3D.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"
#include "ui/pointer/HoveringInput.h"

namespace {

using engine::InputEvent;
using engine::SceneObject;
using Utilities::InputMngr::HoveringInput;

// A camera at z -10 looks at three boxes on y 0, each 2 units wide: A around x 0, B around x 4 and
// C around x -4, so x 7 meets none of them. The listeners write each report as a short string into
// seen_, and the tests compare the strings of a single frame.
class HoveringInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -10});
        // orthographicSize is half the visible height, so 720 pixels cover 10 units. Tick computes
        // with the resulting 72, so the screen size, this value and Tick must change together.
        cam->AddComponent<engine::Camera>()->orthographicSize = 5.0f;  // 72 pixels a unit, centre 640, 360
        Box("A", 0.0f, 0);
        Box("B", 4.0f, 8);
        Box("C", -4.0f, 9);  // outside the hover mask
        input_ = SceneObject::Create("Input")->AddComponent<HoveringInput>();
        // Each bit stands for a layer: bit 0 lets A through and bit 8 lets B through, while C's
        // layer 9 has no bit.
        input_->hoverMask = (1u << 0) | (1u << 8);
        // An empty reference prints as "-", so "hover ->A" reads as from none to A: the dash is
        // the missing object, not part of an arrow.
        auto name = [](const engine::Ref<SceneObject>& o) { return o ? o->Name() : std::string("-"); };
        input_->onHover.Subscribe(*input_, [this, name](const auto& from, const auto& to) {
            seen_.push_back("hover " + name(from) + ">" + name(to));
        });
        input_->onSelect.Subscribe(*input_,
                                   [this, name](const auto& o) { seen_.push_back("select " + name(o)); });
        input_->onDrop.Subscribe(*input_,
                                 [this, name](const auto& o) { seen_.push_back("drop " + name(o)); });
        input_->onCancel.Subscribe(*input_, [this] { seen_.push_back("cancel"); });
    }
    static void Box(const char* name, float x, int layer) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition({x, 0, 0});
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider3D>()->size = {2, 2, 2};
    }
    // One frame with the pointer over world x (y 0), after the given mouse event there.
    std::vector<std::string> Tick(float worldX, InputEvent::Type type = InputEvent::Type::MouseMove,
                                  engine::MouseButton button = engine::MouseButton::Left) {
        InputEvent e;
        e.type = type;
        e.button = button;
        // World x 4 becomes pixel 640 + 288 = 928; y 0 is the middle row, 360.
        e.position = {640 + worldX * 72, 360};
        engine::Input::Inject(e);
        // Emptied right before the frame, so the result holds only what this one frame reports.
        seen_.clear();
        Frames(1);
        return seen_;
    }

    HoveringInput* input_ = nullptr;
    std::vector<std::string> seen_;
};

using Seen = std::vector<std::string>;

TEST_F(HoveringInputTest, ReportsHoverSelectDropAndCancelInOrder) {
    constexpr float kNothing = 7.0f, kA = 0.0f, kB = 4.0f, kC = -4.0f;
    EXPECT_EQ(Tick(kNothing), Seen{"hover ->-"});
    EXPECT_EQ(Tick(kNothing), Seen{"hover ->-"});  // every tick with nothing there
    EXPECT_EQ(Tick(kA), Seen{"hover ->A"});
    EXPECT_EQ(Tick(kA + 0.5f), Seen{});  // the same object: nothing new
    EXPECT_EQ(Tick(kA, InputEvent::Type::MouseDown), Seen{"select A"});
    // The left button is still down from the line before; moving on to B reports the hover alone,
    // and the drop waits for the release.
    EXPECT_EQ(Tick(kB), (Seen{"hover A>B"}));
    EXPECT_EQ(Tick(kB, InputEvent::Type::MouseUp), Seen{"drop B"});
    EXPECT_EQ(Tick(kC), Seen{"hover B>-"});  // a hit outside the mask is no hit
    EXPECT_EQ(Tick(kC, InputEvent::Type::MouseDown, engine::MouseButton::Right),
              (Seen{"hover ->-", "cancel"}));
    // Pressed and released over nothing: select and drop of none.
    EXPECT_EQ(Tick(kNothing, InputEvent::Type::MouseDown), (Seen{"hover ->-", "select -"}));
    EXPECT_EQ(Tick(kNothing, InputEvent::Type::MouseUp), (Seen{"hover ->-", "drop -"}));
}

TEST_F(HoveringInputTest, ForceUpdateReportsTheSameObjectAgainAndInactiveReportsNothing) {
    Tick(0.0f);
    input_->ForceUpdate();
    EXPECT_FALSE(input_->current);
    // ForceUpdate emptied current, so the next frame starts from none and reports A again although
    // the pointer has not moved.
    EXPECT_EQ(Tick(0.0f), Seen{"hover ->A"});
    input_->SetActive(false);
    EXPECT_EQ(Tick(7.0f, InputEvent::Type::MouseDown), Seen{});
    EXPECT_EQ(input_->current->Name(), "A");  // kept while inactive
    input_->SetActive(true);
    // The press made while inactive is not delivered late: only the hover change comes, with A
    // still the object being left.
    EXPECT_EQ(Tick(7.0f), Seen{"hover A>-"});
}

TEST_F(HoveringInputTest, HoverObjectIsTheCollidersObjectOnlyInsideTheMask) {
    SceneObject* b = engine::Engine::Find("B");
    SceneObject* c = engine::Engine::Find("C");
    EXPECT_EQ(input_->GetHoverObject(b->GetComponent<engine::BoxCollider3D>()), b);
    EXPECT_EQ(input_->GetHoverObject(c->GetComponent<engine::BoxCollider3D>()), nullptr);
    EXPECT_EQ(input_->GetHoverObject(nullptr), nullptr);
}

}  // namespace
