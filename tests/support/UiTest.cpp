/*
 * Builds a canvas and drives it with queued input events. A helper queues its events and then runs
 * a frame, so a test can check the effect as soon as the call returns. Presses and releases first
 * move the mouse to the same point, so both pointers agree on the position.
 */
#include "support/UiTest.h"

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

namespace {
void Inject(engine::InputEvent::Type type, glm::vec2 position) {
    engine::InputEvent e;
    e.type = type;
    e.position = position;
    engine::Input::Inject(e);
}
}  // namespace

void UiTest::SetUp() {
    // The base class resets the engine, so it has to run before the canvas is created.
    EngineTest::SetUp();
    engine::Screen::SetSize(1920, 1080);
    engine::Screen::SetSafeArea({});
    root = engine::SceneObject::Create("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    eventSystem = root->AddComponent<engine::EventSystem>();
    MoveTo({-100, -100});  // the mouse starts off the screen
}

void UiTest::TearDown() {
    EngineTest::TearDown();
    // Tests that follow without this fixture get 1280 x 720 again.
    engine::Screen::SetSize(1280, 720);
}

engine::Image* UiTest::AddImage(engine::SceneObject& parent, const std::string& name, glm::vec2 min,
                                glm::vec2 max) {
    auto* object = engine::SceneObject::Create(name, &parent);
    auto* rt = object->AddComponent<engine::RectTransform>();
    // Anchored at the parent's lower-left corner with the pivot there too.
    rt->SetAnchors({0, 0}, {0, 0});
    // With anchors and pivot in the same corner, the position is the lower-left corner and the
    // size delta the full size: min (100, 50) and max (300, 90) give 200 x 40 at (100, 50).
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(min);
    rt->SetSizeDelta(max - min);
    return object->AddComponent<engine::Image>();
}

glm::vec2 UiTest::Centre(const engine::SceneObject& object) {
    const auto c = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    // The midpoint of two opposite corners: (100, 50) and (300, 90) give (200, 70).
    return glm::vec2(c[0] + c[2]) * 0.5f;
}

void UiTest::MoveTo(glm::vec2 position) {
    Inject(engine::InputEvent::Type::MouseMove, position);
    // The finger moves along with the mouse, so a call between Press and Release moves the held
    // finger too.
    Inject(engine::InputEvent::Type::FingerMove, position);
    Frames(1);
}

void UiTest::Press(glm::vec2 position) {
    Inject(engine::InputEvent::Type::MouseMove, position);
    Inject(engine::InputEvent::Type::FingerDown, position);
    Frames(1);
}

void UiTest::Release(glm::vec2 position) {
    Inject(engine::InputEvent::Type::MouseMove, position);
    Inject(engine::InputEvent::Type::FingerUp, position);
    Frames(1);
}

// Takes two frames, so the press and the release are handled in separate ones.
void UiTest::Click(glm::vec2 position) {
    Press(position);
    Release(position);
}

void UiTest::PressKey(engine::Key key) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    e.key = key;
    engine::Input::Inject(e);
    Frames(1);
    e.type = engine::InputEvent::Type::KeyUp;
    engine::Input::Inject(e);
    Frames(1);
}

// The modifier is queued ahead of the key in the same frame and let go only after PressKey has run
// its two frames, which makes three in all.
void UiTest::PressKeyWith(engine::Key modifier, engine::Key key) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    e.key = modifier;
    engine::Input::Inject(e);
    PressKey(key);
    e.type = engine::InputEvent::Type::KeyUp;
    engine::Input::Inject(e);
    Frames(1);
}

void UiTest::Type(const std::string& utf8) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Text;
    e.text = utf8;
    engine::Input::Inject(e);
    Frames(1);
}

}  // namespace testsupport
