#pragma once

namespace engine {

class IRenderer;

// Draws the UI over the world: every active canvas, as UiDrawList orders it.
class UiRenderPass {
public:
    static constexpr int kOrder = 100;
    // Adds the pass to the render system once (the first canvas does it).
    static void Register();
    static void Draw(IRenderer& renderer);
};

}  // namespace engine
