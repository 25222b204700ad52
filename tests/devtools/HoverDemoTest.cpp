// The 3D picking demo played with the mouse: hover lights a crate, a press carries it, a release sets it
// down on the crate below, a right press puts a ball back, and the post on another layer is never taken.
#include <gtest/gtest.h>

#include "devtools/HoverDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/ShapeRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::InputEvent;
using engine::SceneObject;

class HoverDemoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        devtools::RegisterHoverDemo();
        engine::SceneManager::LoadSceneAsync(devtools::kHoverDemoScene);
        Frames(5);
    }
    // The pointer at a world point (72 pixels a unit around the centre), then a few frames.
    static void Pointer(glm::vec2 world, InputEvent::Type type = InputEvent::Type::MouseMove,
                        engine::MouseButton button = engine::MouseButton::Left) {
        InputEvent e;
        e.type = type;
        e.button = button;
        e.position = {640 + world.x * 72, 360 + world.y * 72};
        engine::Input::Inject(e);
        Frames(3);
    }
    static void ExpectAt(const char* name, glm::vec3 at) {
        const glm::vec3 p = engine::Engine::Find(name)->Position();
        EXPECT_NEAR(glm::length(p - at), 0.0f, 1e-3f) << name << " at " << p.x << " " << p.y << " " << p.z;
    }
};

TEST_F(HoverDemoTest, CrateCarriedOntoAnotherAndBallPutBack) {
    auto* red = engine::Engine::Find("Red Crate")->GetComponent<engine::ShapeRenderer>();
    const engine::Color base = red->color;
    ExpectAt("Red Crate", {-4.5f, -2.05f, 0});
    Pointer({-4.5f, -2.0f});
    EXPECT_NE(red->color.r, base.r);  // lit while hovered
    Pointer({-4.5f, -2.0f}, InputEvent::Type::MouseDown);
    Pointer({-2.2f, 1.0f});
    ExpectAt("Red Crate", {-2.2f, 1.0f, -1.5f});  // carried in front of the others
    Pointer({-2.2f, 1.0f}, InputEvent::Type::MouseUp);
    ExpectAt("Red Crate", {-2.2f, -1.05f, 0});  // on top of the blue crate
    Pointer({0.0f, 3.0f});
    EXPECT_EQ(red->color.r, base.r);

    Pointer({5.4f, -2.35f});
    Pointer({5.4f, -2.35f}, InputEvent::Type::MouseDown);
    Pointer({0.0f, 2.0f});
    Pointer({0.0f, 2.0f}, InputEvent::Type::MouseDown, engine::MouseButton::Right);
    ExpectAt("Gold Ball", {5.4f, -2.35f, 0});
    Pointer({0.0f, 2.0f}, InputEvent::Type::MouseUp);
    ExpectAt("Gold Ball", {5.4f, -2.35f, 0});

    Pointer({1.2f, -1.25f}, InputEvent::Type::MouseDown);  // the post
    Pointer({-6.0f, 2.0f});
    ExpectAt("Post", {1.2f, -1.25f, 0});
    Pointer({-6.0f, 2.0f}, InputEvent::Type::MouseUp);
}

}  // namespace
