#pragma once
#include <functional>

#include "platform/core/Event.h"

namespace engine {

class IRenderer;

// Draws a frame: the world through the main camera, then the passes added by other layers (the UI) in
// their order.
class RenderSystem {
public:
    static void Render(IRenderer& renderer);
    // Lower orders draw first; the world is order 0.
    static Subscription AddPass(int order, std::function<void(IRenderer&)> pass);
    static void RemovePass(Subscription pass);
};

}  // namespace engine
