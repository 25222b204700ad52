// The headshot flash colours the whole picture, the backdrop kept as a picture of its own included,
// whether the renderer keeps pictures (the software window) or draws every shape each frame.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/sdl/SdlOffscreen.h"
#include "support/EngineTest.h"

namespace {

class BackdropFlashTest : public testsupport::EngineTest {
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

TEST_F(BackdropFlashTest, KeptBackdropTakesTheFlash) {
    engine::SdlOffscreen window(320, 180);
    for (float saturation : {0.0f, 0.5f, 1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(saturation);
        volume->colorAdjustments.saturation = saturation;
        engine::RenderSystem::Render(window.Renderer());
        window.Present();
        ExpectColor(window.Pixel(60, 90), engine::ShapeRenderer::Saturated(kSky, saturation));
    }
}

TEST_F(BackdropFlashTest, BackdropDrawnStraightOnTakesTheFlash) {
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

}  // namespace
