#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/ShapeRenderer.h"

namespace engine {

namespace {
struct Pass {
    int order;
    uint64_t id;
    std::function<void(IRenderer&)> draw;
};
std::vector<Pass>& Passes() {
    static std::vector<Pass> passes;
    return passes;
}
uint64_t nextPassId = 1;

constexpr int kBackdropTarget = 1;
constexpr int kScreenTarget = 2;
// The backdrop at the flash's strengths 1/4, 2/4, 3/4 and 4/4 (targets 3 to 6), each drawn on first
// use: a flash then costs an opaque copy, as the plain backdrop does, instead of a blend of two pictures.
constexpr int kFlashedBackdropTarget = 3;
constexpr int kFlashLevels = 4;
constexpr float kBackdropMargin = 32.0f;  // pixels around the screen, for the camera's shake

// The kept backdrop: what it was drawn from, and where the camera stood then.
struct Backdrop {
    const IRenderer* renderer = nullptr;
    uint64_t signature = 0;
    glm::vec3 cameraAt{0.0f};
    bool valid = false;
    bool flashed[kFlashLevels] = {};  // which flashed pictures are drawn
};
Backdrop backdrop;

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}
template <class T>
uint64_t Mix(uint64_t hash, const T& value) {
    return Mix(hash, &value, sizeof value);
}

// Everything the backdrop's picture depends on except the camera's position.
uint64_t Signature(const std::vector<ShapeRenderer*>& shapes, const Camera& camera, int width, int height) {
    uint64_t h = 14695981039346656037ull;
    h = Mix(h, width);
    h = Mix(h, height);
    h = Mix(h, camera.orthographicSize);
    h = Mix(h, camera.background);
    for (const ShapeRenderer* s : shapes) {
        const glm::mat4 m = s->Owner().LocalToWorld();
        h = Mix(h, &m[0][0], sizeof(float) * 16);
        h = Mix(h, s->shape);
        h = Mix(h, s->size);
        h = Mix(h, s->offset);
        h = Mix(h, s->color);
        h = Mix(h, s->sortingOrder);
        h = Mix(h, s->GetFloat("_Fade", 1.0f));
    }
    return h;
}

// The kept shapes into a picture larger than the screen by the margin on every side.
bool DrawBackdrop(IRenderer& renderer, int target, const Camera& camera,
                  const std::vector<ShapeRenderer*>& shapes, float saturation) {
    const int margin = static_cast<int>(kBackdropMargin);
    if (!renderer.BeginTarget(target, renderer.Width() + 2 * margin, renderer.Height() + 2 * margin,
                              {kBackdropMargin, kBackdropMargin}))
        return false;
    renderer.Clear(saturation > 0.0f ? ShapeRenderer::Saturated(camera.background, saturation)
                                     : camera.background);
    ShapeRenderer::SetSaturation(saturation);
    for (ShapeRenderer* s : shapes)
        s->Draw(renderer, camera);
    ShapeRenderer::SetSaturation(0.0f);
    renderer.EndTarget();
    return true;
}

// Brings the kept picture of the cached shapes up to date (drawn again when they or the view changed,
// or the camera moved past the margin) and says where it goes on the screen now. False when the
// renderer keeps no pictures: the shapes are then drawn straight on.
bool UpdateBackdrop(IRenderer& renderer, const Camera& camera, const std::vector<ShapeRenderer*>& shapes,
                    glm::vec2& at) {
    const int w = renderer.Width(), h = renderer.Height();
    const glm::vec3 cameraAt = camera.Owner().Position();
    const uint64_t signature = Signature(shapes, camera, w, h);
    glm::vec2 shift = glm::vec2(backdrop.cameraAt - cameraAt) * camera.PixelsPerUnit();
    const bool fresh = backdrop.valid && backdrop.renderer == &renderer &&
                       renderer.HasTarget(kBackdropTarget) && backdrop.signature == signature &&
                       std::abs(shift.x) < kBackdropMargin && std::abs(shift.y) < kBackdropMargin;
    if (!fresh) {
        if (!DrawBackdrop(renderer, kBackdropTarget, camera, shapes, 0.0f)) {
            backdrop.valid = false;
            return false;
        }
        backdrop = {&renderer, signature, cameraAt, true, {}};
        shift = {0.0f, 0.0f};
    }
    at = glm::vec2(-kBackdropMargin) + shift;
    return true;
}
}  // namespace

Subscription RenderSystem::AddPass(int order, std::function<void(IRenderer&)> pass) {
    auto& passes = Passes();
    const uint64_t id = nextPassId++;
    passes.push_back({order, id, std::move(pass)});
    std::stable_sort(passes.begin(), passes.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return {id};
}

void RenderSystem::RemovePass(Subscription pass) {
    std::erase_if(Passes(), [&](const Pass& p) { return p.id == pass.id; });
}

void RenderSystem::Render(IRenderer& renderer) {
    Camera* camera = Camera::Main();
    // Kept between frames, so that a frame allocates nothing.
    static std::vector<ShapeRenderer*> cached, shapes;
    static std::vector<Pass> passes;
    cached.clear();
    shapes.clear();
    if (camera) {
        for (ShapeRenderer* s : ShapeRenderer::Visible())
            (s->cached ? cached : shapes).push_back(s);
        auto byOrder = [](const ShapeRenderer* a, const ShapeRenderer* b) {
            return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                      : a->order_ < b->order_;
        };
        std::stable_sort(cached.begin(), cached.end(), byOrder);
        std::stable_sort(shapes.begin(), shapes.end(), byOrder);
    }
    glm::vec2 backdropAt{0.0f};
    const bool kept = camera && !cached.empty() && UpdateBackdrop(renderer, *camera, cached, backdropAt);
    // The screen effect: a lens bend of the world, and a saturation flash that colours the moving shapes
    // as they are drawn and the backdrop through its flashed pictures.
    PostProcessVolume* volume =
        camera && camera->renderPostProcessing ? PostProcessVolume::Current() : nullptr;
    const float lens = volume && volume->lensDistortion.active ? volume->lensDistortion.intensity : 0.0f;
    const float saturation =
        volume && volume->colorAdjustments.active ? volume->colorAdjustments.saturation : 0.0f;
    // A saturation flash shows the backdrop's picture at the nearest of the flash levels.
    const int level = std::clamp(static_cast<int>(std::lround(saturation * kFlashLevels)), 0, kFlashLevels);
    int backdropTarget = kBackdropTarget;
    if (kept && level > 0) {
        bool& drawn = backdrop.flashed[level - 1];
        if (!drawn)
            drawn = DrawBackdrop(renderer, kFlashedBackdropTarget + level - 1, *camera, cached,
                                 static_cast<float>(level) / kFlashLevels);
        if (drawn) backdropTarget = kFlashedBackdropTarget + level - 1;
    }
    // With a kept backdrop the bend costs little: the picture is copied bent, band by band, and the
    // moving shapes have their points bent as they are drawn. Without one the frame is drawn into a
    // picture of its own first, and that is copied bent.
    const bool warped = lens != 0.0f && kept;
    const bool bent = lens != 0.0f && !kept &&
                      renderer.BeginTarget(kScreenTarget, renderer.Width(), renderer.Height(), {0, 0});
    if (warped) {
        renderer.DrawTargetBentAt(backdropTarget, backdropAt, lens);
        renderer.SetLensWarp(lens);
    } else if (kept) {
        renderer.DrawTarget(backdropTarget, backdropAt, true);  // opaque and larger than the screen
    } else {
        renderer.Clear(camera ? camera->background : Color::Black());
    }
    passes = Passes();  // a pass may add or remove passes
    size_t next = 0;
    for (; next < passes.size() && passes[next].order < 0; ++next)
        passes[next].draw(renderer);
    if (camera) {
        ShapeRenderer::SetSaturation(saturation);
        if (!kept) {
            for (ShapeRenderer* s : cached)
                s->Draw(renderer, *camera);
        }
        for (ShapeRenderer* s : shapes)
            s->Draw(renderer, *camera);
        ShapeRenderer::SetSaturation(0.0f);
    }
    if (warped) renderer.SetLensWarp(0.0f);
    if (bent) {
        renderer.EndTarget();
        renderer.DrawTargetBent(kScreenTarget, lens);
    }
    for (; next < passes.size(); ++next)
        passes[next].draw(renderer);
}

}  // namespace engine
