#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr size_t kTextCacheSize = 256;
SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath) : renderer_(renderer), fontPath_(std::move(fontPath)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Clear(Color c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::FillRect(Rect r, Color c) {
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_FRect rect{r.x, FlipY(r.y + r.height), r.width, r.height};
    // An opaque fill needs no blending: without a graphics processor that is most of a frame's cost.
    const bool opaque = c.A8() == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillPolygon(const glm::vec2* points, int count, Color c) {
    if (count < 3) return;
    std::vector<SDL_Vertex> vertices(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) vertices[i] = {{points[i].x, FlipY(points[i].y)}, ToSdl(c), {0, 0}};
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(count - 2) * 3);
    for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), count, indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::FillCircle(glm::vec2 center, float radius, Color c) {
    if (radius <= 0) return;
    const int segments = std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
    std::vector<glm::vec2> points(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        points[i] = center + radius * glm::vec2(std::cos(a), std::sin(a));
    }
    FillPolygon(points.data(), segments, c);
}

void SdlRenderer::Line(glm::vec2 from, glm::vec2 to, float width, Color c) {
    const glm::vec2 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0.0001f) return;
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * std::max(width, 1.0f) * 0.5f;
    const glm::vec2 quad[4] = {from + n, to + n, to - n, from - n};
    FillPolygon(quad, 4, c);
}

TTF_Font* SdlRenderer::Font(const TextStyle& style) {
    const auto key = std::make_tuple(std::max(1, static_cast<int>(std::lround(style.size))), style.bold, style.italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), std::get<0>(key));
    if (!font) {
        Log::Error(std::string("Font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    fonts_[key] = font;
    return font;
}

glm::vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Font(style);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Text(std::string_view utf8, glm::vec2 origin, const TextStyle& style, Color c) {
    if (utf8.empty() || c.a <= 0) return;
    TTF_Font* font = Font(style);
    if (!font) return;
    std::string key = std::string(utf8) + '\x1f' + std::to_string(style.size) + (style.bold ? "b" : "") +
                      (style.italic ? "i" : "") + '\x1f' + std::to_string(c.R8()) + "," + std::to_string(c.G8()) + "," +
                      std::to_string(c.B8());
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{c.R8(), c.G8(), c.B8(), 255});
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        CachedText cached{texture, surface->w, surface->h, {}};
        SDL_FreeSurface(surface);
        if (!texture) return;
        if (texts_.size() >= kTextCacheSize) {
            auto old = texts_.find(lru_.back());
            SDL_DestroyTexture(old->second.texture);
            texts_.erase(old);
            lru_.pop_back();
        }
        lru_.push_front(key);
        cached.lru = lru_.begin();
        it = texts_.emplace(key, cached).first;
    } else {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
    }
    SDL_SetTextureAlphaMod(it->second.texture, c.A8());
    SDL_FRect dest{origin.x, FlipY(origin.y + static_cast<float>(it->second.height)), static_cast<float>(it->second.width),
                   static_cast<float>(it->second.height)};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dest);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(FlipY(clip->y + clip->height)), static_cast<int>(clip->width),
               static_cast<int>(clip->height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
