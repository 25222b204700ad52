#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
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
}  // namespace

Subscription RenderSystem::AddPass(int order, std::function<void(IRenderer&)> pass) {
    auto& passes = Passes();
    const uint64_t id = nextPassId++;
    passes.push_back({order, id, std::move(pass)});
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return {id};
}

void RenderSystem::RemovePass(Subscription pass) {
    std::erase_if(Passes(), [&](const Pass& p) { return p.id == pass.id; });
}

void RenderSystem::Render(IRenderer& renderer) {
    Camera* camera = Camera::Main();
    renderer.Clear(camera ? camera->background : Color::Black());
    auto passes = Passes();  // a pass may add or remove passes
    size_t next = 0;
    for (; next < passes.size() && passes[next].order < 0; ++next) passes[next].draw(renderer);
    if (camera) {
        std::vector<ShapeRenderer*> shapes = ShapeRenderer::Visible();
        std::stable_sort(shapes.begin(), shapes.end(), [](const ShapeRenderer* a, const ShapeRenderer* b) {
            return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->order_ < b->order_;
        });
        for (ShapeRenderer* s : shapes) s->Draw(renderer, *camera);
    }
    for (; next < passes.size(); ++next) passes[next].draw(renderer);
}

}  // namespace engine
