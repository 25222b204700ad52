// What a dissolving sprite draws: everything at fade 1, nothing at 0, and in between a broken-up shape
// whose pieces stay inside the outline, with glowing pieces along the cut.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "support/EngineTest.h"

namespace {

class DissolveDrawTest : public testsupport::EngineTest {};

TEST_F(DissolveDrawTest, FadeBreaksTheShapeUpInsideItsOutline) {
    auto* cameraObject = engine::SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* sprite = engine::SceneObject::Create("Sprite")->AddComponent<engine::ShapeRenderer>();
    sprite->shape = engine::ShapeRenderer::Shape::Capsule;
    sprite->size = {0.6f, 1.0f};
    sprite->color = engine::Color::FromHex("#3f7fd9");
    Frames(1);
    engine::NullRenderer renderer;
    auto draw = [&](float fade) {
        renderer.ClearCommands();
        sprite->SetFloat("_Fade", fade);
        sprite->Draw(renderer, *camera);
        return renderer.Commands();
    };
    EXPECT_EQ(draw(1.0f).size(), 3u);  // the capsule's body and its two ends
    EXPECT_TRUE(draw(0.0f).empty());

    const glm::vec2 centre = camera->WorldToScreenPoint({0, 0, 0});
    const float ppu = camera->PixelsPerUnit();
    size_t previous = 10000;
    for (float fade : {0.8f, 0.5f, 0.2f}) {
        SCOPED_TRACE(fade);
        const auto commands = draw(fade);
        size_t edge = 0;
        for (const auto& c : commands) {
            if (c.color.r > 0.9f) ++edge;  // the warm glow of the cut
            for (glm::vec2 p : c.points) {
                const glm::vec2 local = (p - centre) / ppu;
                // Inside the capsule: within 0.3 of its middle segment.
                const float y = std::clamp(local.y, -0.2f, 0.2f);
                EXPECT_LE(glm::length(local - glm::vec2(0, y)), 0.3f + 1e-3f);
            }
        }
        EXPECT_GT(edge, 0u);
        EXPECT_LT(commands.size(), previous);  // less of the shape as the fade falls
        previous = commands.size();
    }
}

}  // namespace
