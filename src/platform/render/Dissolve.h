#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"

namespace engine {

class IRenderer;

// The dissolve look of a sprite: at fade f in (0, 1) the shape breaks up along a value noise fixed to
// the shape (it moves and mirrors with it); cells whose noise lies just above the cut glow in the edge
// colour, cells beyond it are gone. Fade 1 is the whole shape, 0 nothing.
class Dissolve {
public:
    static constexpr float kCell = 0.05f;       // world units before scale
    static constexpr float kEdgeWidth = 0.12f;  // of the noise range
    static constexpr int kMaxOutline = 40;

    // Noise in [0, 1) at a local point (smooth, blobs of about 0.2 units).
    static float Noise(glm::vec2 local, float seed);
    // Draws the convex local outline mapped by `toScreen` as dissolved at `fade`.
    template <class ToScreen>
    static void Draw(IRenderer& renderer, const glm::vec2* outline, int count, float fade, Color color,
                     Color edge, float seed, ToScreen toScreen);

private:
    // Clips the convex polygon `poly` (n points) to the convex `clip` (m points); returns the count.
    static int Clip(const glm::vec2* poly, int n, const glm::vec2* clip, int m, glm::vec2* out);
    static void Fill(IRenderer& renderer, const glm::vec2* screen, int count, Color color);
};

template <class ToScreen>
void Dissolve::Draw(IRenderer& renderer, const glm::vec2* outline, int count, float fade, Color color,
                    Color edge, float seed, ToScreen toScreen) {
    if (count < 3 || count > kMaxOutline) return;
    glm::vec2 lo = outline[0], hi = outline[0];
    for (int i = 1; i < count; ++i) {
        lo = glm::min(lo, outline[i]);
        hi = glm::max(hi, outline[i]);
    }
    const float cut = fade * (1.0f + kEdgeWidth) - kEdgeWidth;
    glm::vec2 cell[4], clipped[kMaxOutline + 8], screen[kMaxOutline + 8];
    for (float y = lo.y; y < hi.y; y += kCell) {
        for (float x = lo.x; x < hi.x; x += kCell) {
            const float n = Noise({x + kCell * 0.5f, y + kCell * 0.5f}, seed);
            if (n >= cut + kEdgeWidth) continue;
            cell[0] = {x, y};
            cell[1] = {x + kCell, y};
            cell[2] = {x + kCell, y + kCell};
            cell[3] = {x, y + kCell};
            const int k = Clip(cell, 4, outline, count, clipped);
            if (k < 3) continue;
            for (int i = 0; i < k; ++i)
                screen[i] = toScreen(clipped[i]);
            Fill(renderer, screen, k, n < cut ? color : edge.WithAlpha(edge.a * color.a));
        }
    }
}

}  // namespace engine
