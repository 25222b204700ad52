/*
 * Draws a picture using only FillRect, merging equal neighbouring pixels of a row into one
 * rectangle, for renderers that do not override it.
 */
#include "platform/render/IRenderer.h"

#include <cstring>

namespace engine {

void IRenderer::DrawPixels(uint64_t, uint64_t, const uint8_t* rgba, int width, int height, Rect rect,
                           Color tint) {
    if (!rgba || width <= 0 || height <= 0) return;
    const float cellW = rect.width / static_cast<float>(width),
                cellH = rect.height / static_cast<float>(height);
    for (int row = 0; row < height; ++row) {
        const uint8_t* line = rgba + static_cast<size_t>(row) * static_cast<size_t>(width) * 4;
        // Rows come from the top but y points up: with four rows in a height of 40, row 0 starts
        // 30 above the bottom.
        const float y = rect.y + rect.height - static_cast<float>(row + 1) * cellH;
        // No increment here, as x advances by the run's length, at least 1.
        for (int x = 0; x < width;) {
            int n = 1;
            while (x + n < width && std::memcmp(line + 4 * x, line + 4 * (x + n), 4) == 0)
                ++n;
            const uint8_t* p = line + 4 * x;
            const Color c{p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b,
                          p[3] / 255.0f * tint.a};
            if (c.a > 0.0f)
                FillRect({rect.x + static_cast<float>(x) * cellW, y, static_cast<float>(n) * cellW, cellH},
                         c);
            x += n;
        }
    }
}

}  // namespace engine
