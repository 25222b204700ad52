/*
 * Keeps a list of the active lights and draws them all in one render pass that they share. DrawAll
 * first lays a darkness mask over the screen, then adds the glows of the point lights on top. Both
 * steps use the level from AmbientLevel, so the glows grow stronger as the view gets darker.
 */
#include "platform/render/Light2D.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
std::vector<Light2D*>& Lights() {
    static std::vector<Light2D*> lights;
    return lights;
}
// Over the world and its effects (order 0), under the tools' overlays and the UI.
constexpr int kPassOrder = 10;
constexpr int kGlowRings = 8;
}  // namespace

void Light2D::OnCreated() {
    // The static makes AddPass run for the first light created only; a pass per light would draw
    // the whole list once for each of them.
    static const Subscription pass = RenderSystem::AddPass(kPassOrder, DrawAll);
    (void)pass;
}

void Light2D::OnActivated() {
    Lights().push_back(this);
}

void Light2D::OnDeactivated() {
    std::erase(Lights(), this);
}

const std::vector<Light2D*>& Light2D::Active() {
    return Lights();
}

float Light2D::AmbientLevel() {
    // -1 stands for no global light found, so a global light at 0 gives level 0 and not the 1
    // returned without one.
    float level = -1.0f;
    for (const Light2D* light : Lights()) {
        if (light->global) level = std::max(level, light->intensity);
    }
    return level < 0.0f ? 1.0f : std::clamp(level, 0.0f, 1.0f);
}

void Light2D::DrawAll(IRenderer& renderer) {
    const Camera* camera = Camera::Main();
    if (!camera || Lights().empty()) return;
    float darkness = 0.0f;
    Color shade = Color::Black();
    for (const Light2D* light : Lights()) {
        if (!light->global) continue;
        darkness = std::max(darkness, light->darkness);
        shade = light->darknessColor;
    }
    const float level = AmbientLevel();
    if (level < 1.0f && darkness > 0.0f) {
        Color mask = shade;
        // With darkness 0.88 and a level of 0.25 the alpha is 0.88 * 0.75 = 0.66.
        mask.a = darkness * (1.0f - level);
        renderer.FillRect(
            {0.0f, 0.0f, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())}, mask);
    }
    // Point lights glow through the mask: rings from the rim inward, brighter toward the centre.
    const float pixels = camera->PixelsPerUnit();
    for (const Light2D* light : Lights()) {
        if (light->global || light->intensity <= 0.0f) continue;
        const glm::vec2 centre = camera->WorldToScreenPoint(light->Owner().Position());
        const float strength = std::clamp(light->intensity, 0.0f, 1.5f);
        for (int ring = 0; ring < kGlowRings; ++ring) {
            // t runs from 1 down to 0.125 in steps of 0.125. The discs overlap, so the centre lies
            // under all eight and the rim under one.
            const float t = 1.0f - static_cast<float>(ring) / kGlowRings;
            Color glow = light->color;
            // Faint by day, a clear pool of light in the dark.
            glow.a = std::min(1.0f, strength * (0.02f + 0.05f * (1.0f - level)));
            renderer.FillCircle(centre, light->radius * pixels * t, glow);
        }
    }
}

}  // namespace engine
