#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Screen.h"

namespace engine {

struct TextStyle {
    float size = 24.0f;  // pixels
    bool bold = false;
    bool italic = false;
};

// The shape drawing the game's look is made of. Coordinates are screen pixels with the origin at the
// bottom left, y up, as input positions are.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(Rect rect, Color color) = 0;
    // A convex polygon (rotated rectangles, capsules' bodies, fans).
    virtual void FillPolygon(const glm::vec2* points, int count, Color color) = 0;
    virtual void FillCircle(glm::vec2 center, float radius, Color color) = 0;
    virtual void Line(glm::vec2 from, glm::vec2 to, float width, Color color) = 0;
    // UTF-8 text with its baseline box's bottom-left corner at `origin`.
    virtual void Text(std::string_view utf8, glm::vec2 origin, const TextStyle& style, Color color) = 0;
    virtual glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
    // Drawing outside the rectangle is dropped until the clip is cleared.
    virtual void SetClip(std::optional<Rect> clip) = 0;

    // Offscreen targets: textures of the renderer's own, for a backdrop drawn once and kept, or a frame
    // bent by a screen effect. Between BeginTarget and EndTarget every drawing goes into the target
    // (cleared to transparent), with `origin` added to its coordinates. A renderer without targets
    // answers false, and its callers draw straight on instead.
    virtual bool BeginTarget(int /*target*/, int /*width*/, int /*height*/, glm::vec2 /*origin*/) {
        return false;
    }
    virtual void EndTarget() {}
    virtual bool HasTarget(int /*target*/) const { return false; }
    // The target with its bottom-left corner at `at` (screen pixels); an opaque one replaces what is under
    // it.
    virtual void DrawTarget(int /*target*/, glm::vec2 /*at*/, bool /*opaque*/) {}
    // A screen-sized target over the whole screen, through a lens distortion (0: none, positive bulges
    // the middle).
    virtual void DrawTargetBent(int /*target*/, float /*lens*/) {}
    // The screen's part of a larger target whose bottom-left corner is at `at`, over the whole screen
    // through the same lens distortion.
    virtual void DrawTargetBentAt(int /*target*/, glm::vec2 /*at*/, float /*lens*/) {}
    // Until set back to 0, every shape drawn on the screen has its points moved as that lens distortion
    // moves a picture's pixels, so that shapes drawn over a bent picture bend with it.
    virtual void SetLensWarp(float /*lens*/) {}

    // A picture of `width` x `height` RGBA pixels (rows from the top) stretched over `rect`, its colours
    // multiplied by `tint`. `key` names the picture and `version` changes with its pixels, so a renderer
    // may keep its own copy between frames. The base draws it as runs of rectangles.
    virtual void DrawPixels(uint64_t key, uint64_t version, const uint8_t* rgba, int width, int height,
                            Rect rect, Color tint);
};

}  // namespace engine
