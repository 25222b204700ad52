/*
 * Draws shapes, cached text, pictures and offscreen targets through one SDL renderer, turning y-up
 * coordinates into SDL's y-down pixels. Positions go through X and FlipY, which read origin_ and
 * flipHeight_; BeginTarget sets both for a texture and EndTarget sets them back for the screen.
 * Circles, lines and bent rectangles all end in FillPolygon, where the lens warp moves their
 * points. A Clear outside a target starts a new frame: it refreshes the output size and drops
 * pictures no longer drawn. Blending is the resting draw mode, so code that switches it off must
 * switch it on again.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {
// The most text textures kept at once; one more distinct text pushes out the least recently drawn.
constexpr size_t kTextCacheSize = 256;
// The bend s (1 + k (1 - s^2)) has slope 1 - 2k at the edges, so it keeps rows in order only for k
// below 0.5; at 0.45 the slope is still 0.1.
constexpr float kMostLens = 0.45f;  // beyond it the bands of a bend would fold over
SDL_Color ToSdl(Color c) {
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateOutputSize();
}

// The renderer itself is borrowed. Its owner must destroy it after this object, because
// SDL_DestroyRenderer frees the renderer's textures too.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, text] : texts_)
        SDL_DestroyTexture(text.texture);
    for (auto& [id, target] : targets_)
        SDL_DestroyTexture(target.texture);
    for (auto& [key, picture] : pictures_)
        SDL_DestroyTexture(picture.texture);
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

// Asked of SDL at each call, while outputWidth_ waits for the next Clear of the screen. With a
// target set, SDL answers with the target's size.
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

void SdlRenderer::UpdateOutputSize() {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    // Inside a target flipHeight_ holds the target's height and must not follow the window.
    if (!inTarget_) flipHeight_ = outputHeight_;
}

void SdlRenderer::Clear(Color c) {
    if (!inTarget_) {
        UpdateOutputSize();  // once a frame: the window may have changed size
        ++frame_;
        // A picture not drawn for a second (its video closed) gives its texture back.
        std::erase_if(pictures_, [this](auto& entry) {
            // Counted in cleared screens: a picture last drawn in frame 100 survives the Clear of
            // frame 159 and goes in that of 160. Drawing its key again makes a new texture and
            // uploads the pixels again.
            if (frame_ - entry.second.lastFrame < 60) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
    // A clip left from earlier drawing ends here, so each Clear also starts unclipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The colour's own alpha is ignored: a cleared surface is opaque.
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::FillRect(Rect r, Color c) {
    if (warp_ != 0.0f && !inTarget_) {  // a bent rectangle is no longer one
        const glm::vec2 quad[4] = {
            {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        FillPolygon(quad, 4, c);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    // A rectangle's y is its lower edge, while SDL wants the upper one. On a screen 720 high, y
    // 100 and height 50 give 720 - 150 = 570.
    SDL_FRect rect{X(r.x), FlipY(r.y + r.height), r.width, r.height};
    // An opaque fill needs no blending: without a graphics processor that is most of a frame's cost.
    const bool opaque = c.A8() == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Splits the shape into a fan of triangles around the first point, so the points must go round a
// convex outline. Four points give the triangles 0, 1, 2 and 0, 2, 3. Only the points are warped;
// the edges between them stay straight.
void SdlRenderer::FillPolygon(const glm::vec2* points, int count, Color c) {
    if (count < 3) return;
    vertices_.resize(static_cast<size_t>(count));
    const SDL_Color color = ToSdl(c);
    for (int i = 0; i < count; ++i)
        vertices_[i] = {Warp({X(points[i].x), FlipY(points[i].y)}), color, {0, 0}};
    indices_.clear();
    for (int i = 1; i + 1 < count; ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    // As for rectangles: an opaque shape is copied, not blended.
    const bool opaque = c.A8() == 255;
    // Without a texture SDL_RenderGeometry takes the renderer's draw blend mode, so that is the
    // one to switch.
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), count, indices_.data(),
                       static_cast<int>(indices_.size()));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The circle becomes a polygon whose segment count grows with the radius: 40 gives 32 segments. Up
// to a radius of 15 it stays at 12, and from 80 on at 64, where the segments grow longer instead.
void SdlRenderer::FillCircle(glm::vec2 center, float radius, Color c) {
    if (radius <= 0) return;
    // Segments about 8 pixels long: round to the eye, and few triangles for the rasteriser.
    const int segments = std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
    outline_.resize(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        outline_[i] = center + radius * glm::vec2(std::cos(a), std::sin(a));
    }
    FillPolygon(outline_.data(), segments, c);
}

void SdlRenderer::Line(glm::vec2 from, glm::vec2 to, float width, Color c) {
    const glm::vec2 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Points this close give no direction, and the division by the length below needs one.
    if (len <= 0.0001f) return;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 it is (0,
    // 2), so the quad spans y from -2 to 2. Widths under 1 are drawn as 1.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * std::max(width, 1.0f) * 0.5f;
    const glm::vec2 quad[4] = {from + n, to + n, to - n, from - n};
    FillPolygon(quad, 4, c);
}

TTF_Font* SdlRenderer::Font(const TextStyle& style) {
    const auto key =
        std::make_tuple(std::max(1, static_cast<int>(std::lround(style.size))), style.bold, style.italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), std::get<0>(key));
    // A failure is not remembered, so each later call tries the file again and logs again.
    if (!font) {
        Log::Error(std::string("Font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    // The style is set on the font object itself, which is why bold and italic are part of the
    // key.
    TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    fonts_[key] = font;
    return font;
}

glm::vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Font(style);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    // The copy gives SDL_ttf the closing zero that a string_view need not have.
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Text(std::string_view utf8, glm::vec2 origin, const TextStyle& style, Color c) {
    if (utf8.empty() || c.a <= 0) return;
    TTF_Font* font = Font(style);
    if (!font) return;
    // Alpha is left out of the key: it is applied at drawing, so a fading text keeps using one
    // texture. The colour is in it because it is rendered into the pixels.
    std::string key = std::string(utf8) + '\x1f' + std::to_string(style.size) + (style.bold ? "b" : "") +
                      (style.italic ? "i" : "") + '\x1f' + std::to_string(c.R8()) + "," +
                      std::to_string(c.G8()) + "," + std::to_string(c.B8());
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{c.R8(), c.G8(), c.B8(), 255});
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        CachedText cached{texture, surface->w, surface->h, {}};
        SDL_FreeSurface(surface);
        if (!texture) return;
        // texts_ and lru_ hold the same keys, so the last key of the list is sure to be found.
        // Both entries must go together, the list's last, since the lookup reads it.
        if (texts_.size() >= kTextCacheSize) {
            auto old = texts_.find(lru_.back());
            SDL_DestroyTexture(old->second.texture);
            texts_.erase(old);
            lru_.pop_back();
        }
        lru_.push_front(key);
        // Each text remembers its place in the list, so a later hit can move it to the front
        // without a search.
        cached.lru = lru_.begin();
        it = texts_.emplace(key, cached).first;
    } else {
        // Splicing moves the node without invalidating the stored iterator.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
    }
    // Set at each draw, because the texture still carries the alpha of its last use.
    SDL_SetTextureAlphaMod(it->second.texture, c.A8());
    SDL_FRect dest{X(origin.x), FlipY(origin.y + static_cast<float>(it->second.height)),
                   static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dest);
}

// The rectangle is converted with the current origin and height, so a clip for a target has to be
// set after BeginTarget. Fractions of a pixel are cut off.
void SdlRenderer::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(X(clip->x)), static_cast<int>(FlipY(clip->y + clip->height)),
               static_cast<int>(clip->width), static_cast<int>(clip->height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Targets do not nest. After false no new target has begun, and EndTarget would then close an
// outer one if there is one.
bool SdlRenderer::BeginTarget(int id, int width, int height, glm::vec2 origin) {
    if (inTarget_ || width <= 0 || height <= 0) return false;
    Target& target = targets_[id];
    // The texture is kept from frame to frame and remade only when the size changes.
    if (target.texture && (target.width != width || target.height != height)) {
        SDL_DestroyTexture(target.texture);
        target.texture = nullptr;
    }
    if (!target.texture) {
        // In the window's own format a plain copy of the picture is a row copy, and a scaled one the
        // software renderer's quick stretch.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
        target.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!target.texture)
            target.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               width, height);
        if (!target.texture) {
            Log::Warning(std::string("No offscreen target: ") + SDL_GetError());
            // Takes out the entry made above, so HasTarget and the drawing methods find no target
            // without a texture.
            targets_.erase(id);
            return false;
        }
        target.width = width;
        target.height = height;
    }
    if (SDL_SetRenderTarget(renderer_, target.texture) != 0) return false;
    inTarget_ = true;
    // From here X and FlipY work in the target: with height 200 and origin (10, 20), the point (0,
    // 0) lands at x 10, y 180.
    origin_ = origin;
    flipHeight_ = height;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::EndTarget() {
    if (!inTarget_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    inTarget_ = false;
    origin_ = {0.0f, 0.0f};
    // The screen's height again; with the target's, everything drawn next would be shifted
    // vertically.
    flipHeight_ = outputHeight_;
}

void SdlRenderer::DrawTarget(int id, glm::vec2 at, bool opaque) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return;
    const Target& t = it->second;
    SDL_SetTextureBlendMode(t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Rounded to whole pixels at the target's own size, so the copy is never scaled. `at` is the
    // lower-left corner.
    const SDL_Rect dest{static_cast<int>(std::lround(X(at.x))),
                        static_cast<int>(std::lround(FlipY(at.y + static_cast<float>(t.height)))), t.width,
                        t.height};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dest);
}

void SdlRenderer::SetLensWarp(float lens) {
    warp_ = std::clamp(lens, 0.0f, kMostLens);
}

// The bend of a picture's pixels: rows move as y' = y (1 + k (1 - y^2)) and each row is magnified about
// the middle by 1 + k (1 - y^2), with y from -1 (top) to 1 (bottom).
SDL_FPoint SdlRenderer::Warp(SDL_FPoint p) const {
    // Points inside a target stay put, since DrawTargetBent can bend the finished picture as a
    // whole. The size checks also keep the division below from zero.
    if (warp_ == 0.0f || inTarget_ || outputWidth_ <= 0 || outputHeight_ <= 0) return p;
    const float w = static_cast<float>(outputWidth_), h = static_cast<float>(outputHeight_);
    const float s = 2.0f * p.y / h - 1.0f;
    // On 1280 x 720 with warp 0.2, the point (960, 180) has s = -0.5 and zoom 1.15, and moves to
    // (1008, 153).
    const float zoom = 1.0f + warp_ * (1.0f - s * s);
    return {0.5f * w + (p.x - 0.5f * w) * zoom, (s * zoom + 1.0f) * 0.5f * h};
}

void SdlRenderer::DrawTargetBent(int id, float lens) {
    DrawTargetBentAt(id, {0.0f, 0.0f}, lens);
}

// The bend is drawn as horizontal bands, each a plain scaled copy (the cheapest drawing of a software
// renderer): a band nearer the middle is magnified more, so straight lines bow outwards, and the top
// and bottom edges stay where they are.
void SdlRenderer::DrawTargetBentAt(int id, glm::vec2 at, float lens) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return;
    const Target& t = it->second;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    // The screen's window in the target's pixels.
    const int left = static_cast<int>(std::lround(-at.x));
    const int top = t.height - outputHeight_ + static_cast<int>(std::lround(at.y));
    const float k = std::clamp(lens, 0.0f, kMostLens);
    if (k <= 0.0f) {
        const SDL_Rect src{left, top, outputWidth_, outputHeight_};
        SDL_RenderCopy(renderer_, t.texture, &src, nullptr);
        return;
    }
    const float w = static_cast<float>(outputWidth_), h = static_cast<float>(outputHeight_);
    constexpr int kBands = 72;  // 10 pixels at 720: the steps between bands stay within a pixel or two
    auto bend = [k](float s) { return s * (1.0f + k * (1.0f - s * s)); };  // -1..1 onto -1..1
    for (int band = 0; band < kBands; ++band) {
        const float s0 = -1.0f + 2.0f * static_cast<float>(band) / kBands;
        const float s1 = -1.0f + 2.0f * static_cast<float>(band + 1) / kBands;
        const float mid = 0.5f * (s0 + s1);
        const float zoom = 1.0f + k * (1.0f - mid * mid);
        // Source rows are spaced evenly, destination rows by the bend. Neighbouring bands compute
        // their common edge from the same value, so they meet without gap or overlap. At height
        // 720 and k 0.2, the top band squeezes 10 rows into 6 and the one just below the middle
        // stretches 10 to 12.
        const int sy0 = static_cast<int>(std::lround((s0 + 1.0f) * 0.5f * h));
        const int sy1 = static_cast<int>(std::lround((s1 + 1.0f) * 0.5f * h));
        const int dy0 = static_cast<int>(std::lround((bend(s0) + 1.0f) * 0.5f * h));
        const int dy1 = static_cast<int>(std::lround((bend(s1) + 1.0f) * 0.5f * h));
        // A narrower strip stretched over the full width is what magnifies: zoom 1.2 on 1280 takes
        // 1067 source pixels, centred.
        const float srcWidth = w / zoom;
        const SDL_Rect src{left + static_cast<int>(std::lround((w - srcWidth) * 0.5f)), top + sy0,
                           static_cast<int>(std::lround(srcWidth)), sy1 - sy0};
        const SDL_Rect dest{0, dy0, outputWidth_, dy1 - dy0};
        // On a low output a band can round to no rows, and is then left out.
        if (src.h > 0 && dest.h > 0) SDL_RenderCopy(renderer_, t.texture, &src, &dest);
    }
}

// A picture keeps one streaming texture, refilled only when its version changes and smoothed when
// stretched.
void SdlRenderer::DrawPixels(uint64_t key, uint64_t version, const uint8_t* rgba, int width, int height,
                             Rect r, Color tint) {
    if (!rgba || width <= 0 || height <= 0) return;
    Picture& p = pictures_[key];
    if (!p.texture || p.width != width || p.height != height) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        p = {};
        p.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!p.texture) {
            // After this `p` refers to nothing; the base class draws the picture from the caller's
            // pixels instead.
            pictures_.erase(key);
            IRenderer::DrawPixels(key, version, rgba, width, height, r, tint);
            return;
        }
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.width = width;
        p.height = height;
        // Any other value would do: it only has to differ from `version`, which holds even when
        // the sum wraps to 0.
        p.version = version + 1;  // filled below
    }
    if (p.version != version) {
        // Rows must be packed, four bytes a pixel with no padding.
        SDL_UpdateTexture(p.texture, nullptr, rgba, width * 4);
        p.version = version;
    }
    // Keeps the texture from the sweep in Clear.
    p.lastFrame = frame_;
    SDL_SetTextureColorMod(p.texture, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(p.texture, tint.A8());
    const SDL_FRect dest{X(r.x), FlipY(r.y + r.height), r.width, r.height};
    SDL_RenderCopyF(renderer_, p.texture, nullptr, &dest);
}

}  // namespace engine
