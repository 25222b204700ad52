#pragma once
#include <memory>

#include "platform/render/IRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;

// The shape renderer drawing into a surface in memory, without a window: benchmarks and tests of what
// the screen would show.
class SdlOffscreen {
public:
    SdlOffscreen(int width, int height);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;
    IRenderer& Renderer();
    // Makes what was drawn final (the software renderer draws as it goes).
    void Present();
    // The colour of a pixel of the picture, counted from the top-left corner.
    Color Pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> shapes_;
};

}  // namespace engine
