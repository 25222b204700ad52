// The screen effect on the backdrop kept as a picture of its own: the headshot flash colours it too
// (whether the renderer keeps pictures, as the software window does, or draws every shape each frame),
// and a shot's bend moves the moving shapes as it moves the picture under them.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/sdl/SdlOffscreen.h"
#include "support/EngineTest.h"

namespace {

class KeptBackdropEffectsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        volume = engine::SceneObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
        // The backdrop: one kept shape over the whole view; a moving shape is off to the side.
        auto* backdrop = engine::SceneObject::Create("Sky")->AddComponent<engine::ShapeRenderer>();
        backdrop->size = {100, 100};
        backdrop->color = kSky;
        backdrop->cached = true;
        auto* mover = engine::SceneObject::Create("Mover")->AddComponent<engine::ShapeRenderer>();
        mover->Owner().SetPosition({3, 0, 0});
        mover->size = {0.5f, 0.5f};
        mover->color = kSky;
        mover->sortingOrder = 1;
        Frames(1);
    }
    static constexpr engine::Color kSky{0.5f, 0.4f, 0.35f, 1.0f};  // no channel clips at the full flash
    engine::PostProcessVolume* volume = nullptr;
};

void ExpectColor(engine::Color got, engine::Color want) {
    constexpr float kTolerance = 2.5f / 255.0f;
    EXPECT_NEAR(got.r, want.r, kTolerance);
    EXPECT_NEAR(got.g, want.g, kTolerance);
    EXPECT_NEAR(got.b, want.b, kTolerance);
}

TEST_F(KeptBackdropEffectsTest, KeptBackdropTakesTheFlash) {
    engine::SdlOffscreen window(320, 180);
    for (float saturation : {0.0f, 0.5f, 1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(saturation);
        volume->colorAdjustments.saturation = saturation;
        engine::RenderSystem::Render(window.Renderer());
        window.Present();
        ExpectColor(window.Pixel(60, 90), engine::ShapeRenderer::Saturated(kSky, saturation));
    }
}

TEST_F(KeptBackdropEffectsTest, BackdropDrawnStraightOnTakesTheFlash) {
    engine::NullRenderer renderer(320, 180);
    volume->colorAdjustments.saturation = 0.6f;
    engine::RenderSystem::Render(renderer);
    int shapes = 0;
    for (const auto& command : renderer.Commands()) {
        if (command.kind != engine::NullRenderer::Command::Kind::Polygon) continue;
        ++shapes;
        ExpectColor(command.color, engine::ShapeRenderer::Saturated(kSky, 0.6f));
    }
    EXPECT_EQ(shapes, 2);
}

// The centre of the pixels of one colour within 80 pixels of `around`, or (-1, -1) when there are none.
glm::vec2 Centre(const engine::SdlOffscreen& window, glm::vec2 around, engine::Color want) {
    glm::vec2 sum{0.0f};
    int n = 0;
    for (int y = static_cast<int>(around.y) - 80; y < static_cast<int>(around.y) + 80; ++y)
        for (int x = static_cast<int>(around.x) - 80; x < static_cast<int>(around.x) + 80; ++x) {
            const engine::Color c = window.Pixel(x, y);
            if (std::abs(c.r - want.r) < 0.02f && std::abs(c.g - want.g) < 0.02f &&
                std::abs(c.b - want.b) < 0.02f) {
                sum += glm::vec2(x, y);
                ++n;
            }
        }
    return n ? sum / static_cast<float>(n) : glm::vec2(-1.0f);
}

TEST_F(KeptBackdropEffectsTest, ShapesBendWithTheKeptBackdrop) {
    // A red mark of the backdrop near a corner, a smaller green moving mark on it.
    constexpr engine::Color kMark{1.0f, 0.0f, 0.0f, 1.0f}, kMover{0.0f, 1.0f, 0.0f, 1.0f};
    auto* mark = engine::SceneObject::Create("Mark")->AddComponent<engine::ShapeRenderer>();
    mark->Owner().SetPosition({-3.0f, 1.8f, 0.0f});
    mark->size = {0.6f, 0.6f};
    mark->color = kMark;
    mark->cached = true;
    mark->sortingOrder = 1;
    auto* mover = engine::Engine::Find("Mover")->GetComponent<engine::ShapeRenderer>();
    mover->Owner().SetPosition({-3.0f, 1.8f, 0.0f});
    mover->size = {0.2f, 0.2f};
    mover->color = kMover;
    Frames(1);
    engine::SdlOffscreen window(engine::Screen::Width(), engine::Screen::Height());
    // Where the marks are drawn flat, in the picture's pixels (from its top).
    const glm::vec2 screen = engine::Camera::Main()->WorldToScreenPoint({-3.0f, 1.8f, 0.0f});
    const glm::vec2 around{screen.x, static_cast<float>(engine::Screen::Height()) - screen.y};
    auto draw = [&](float lens) {
        volume->lensDistortion.intensity = lens;
        engine::RenderSystem::Render(window.Renderer());
        window.Present();
        return std::pair{Centre(window, around, kMark), Centre(window, around, kMover)};
    };
    const auto [flatMark, flatMover] = draw(0.0f);
    const auto [bentMark, bentMover] = draw(0.3f);
    ASSERT_GE(flatMark.x, 0.0f);
    ASSERT_GE(bentMover.x, 0.0f);
    EXPECT_GT(glm::length(bentMover - flatMover), 30.0f) << "the bend moves the mark outwards";
    EXPECT_LT(glm::length(bentMover - bentMark), 3.0f) << "and the moving shape with it (within its bands)";
    EXPECT_LT(glm::length(flatMover - flatMark), 1.0f);
}

}  // namespace
