/*
 * Draws with SDL's software renderer into a 32-bit surface in memory, which can be read back pixel
 * by pixel. Draw through Renderer, then call Present, then read with Pixel. SDL may hold draw
 * calls in a batch until they are presented.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/SdlRenderer.h"

namespace engine {

SdlOffscreen::SdlOffscreen(int width, int height) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("No surface in memory: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("No software renderer: ") + SDL_GetError());
    shapes_ = std::make_unique<SdlRenderer>(renderer_, TUSKVALE_FONT);
}

SdlOffscreen::~SdlOffscreen() {
    // Taken down in reverse order of creation, since each layer draws into the one made before it.
    shapes_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

IRenderer& SdlOffscreen::Renderer() {
    return *shapes_;
}

void SdlOffscreen::Present() {
    SDL_RenderPresent(renderer_);
}

Color SdlOffscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color{0, 0, 0, 0};
    // The pitch counts bytes and may include padding, so the row is found in bytes before x
    // indexes whole pixels.
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
