/*
 * Supplies the noise and polygon clipping behind the dissolve drawing, which samples noise once
 * per grid cell, clips the cell to the outline and fills what is left.
 */
#include "platform/render/Dissolve.h"

#include <cmath>
#include <cstdint>

#include "platform/render/IRenderer.h"

namespace engine {

namespace {
float Lattice(int32_t x, int32_t y, uint32_t seed) {
    // Hashes a lattice point to a repeatable value; the unsigned arithmetic wraps by definition,
    // negative coordinates included.
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the quotient stays below 1.
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}
}  // namespace

float Dissolve::Noise(glm::vec2 local, float seed) {
    const glm::vec2 p = local * 5.0f;  // lattice of 0.2 units
    // Floor, not truncation, keeps negative points continuous: local x -0.1 scales to -0.5, giving
    // base -1 and fraction 0.5.
    const glm::vec2 base = glm::floor(p);
    const glm::vec2 f = p - base;
    // Smoothstep weights have zero slope at the lattice lines, which hides creases between
    // squares.
    const glm::vec2 s = f * f * (3.0f - 2.0f * f);
    const auto ix = static_cast<int32_t>(base.x), iy = static_cast<int32_t>(base.y);
    const auto sd = static_cast<uint32_t>(static_cast<int32_t>(seed));
    const float a = Lattice(ix, iy, sd), b = Lattice(ix + 1, iy, sd);
    const float c = Lattice(ix, iy + 1, sd), d = Lattice(ix + 1, iy + 1, sd);
    const float v = (a + (b - a) * s.x) + ((c + (d - c) * s.x) - (a + (b - a) * s.x)) * s.y;
    return std::fmin(v, 0.99999f);
}

int Dissolve::Clip(const glm::vec2* poly, int n, const glm::vec2* clip, int m, glm::vec2* out) {
    // Sutherland-Hodgman against each edge of the convex outline (either winding).
    glm::vec2 a[kMaxOutline + 8], b[kMaxOutline + 8];
    int count = n;
    for (int i = 0; i < n; ++i)
        a[i] = poly[i];
    float winding = 0.0f;
    for (int i = 0; i < m; ++i) {
        const glm::vec2 p = clip[i], q = clip[(i + 1) % m];
        // Adds up twice the signed area; its sign lets one inside test serve both windings.
        winding += p.x * q.y - q.x * p.y;
    }
    const float sign = winding >= 0.0f ? 1.0f : -1.0f;
    for (int e = 0; e < m && count > 0; ++e) {
        const glm::vec2 p = clip[e], q = clip[(e + 1) % m];
        auto inside = [&](glm::vec2 v) {
            return sign * ((q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x)) >= 0.0f;
        };
        int k = 0;
        // A pass adds at most two points, so stopping at this bound keeps k within the buffers.
        for (int i = 0; i < count && k < kMaxOutline + 6; ++i) {
            const glm::vec2 cur = a[i], prev = a[(i + count - 1) % count];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci != pi) {
                const glm::vec2 d = cur - prev, edge = q - p;
                // For the edge (0,0) to (1,0) and a side from (0,-1) to (0,1), denom is 2 and t
                // 0.5, crossing at (0,0). The crossing goes in before cur to keep the outline's
                // order.
                const float denom = edge.x * d.y - edge.y * d.x;
                const float t =
                    denom != 0.0f ? (edge.x * (p.y - prev.y) - edge.y * (p.x - prev.x)) / denom : 0.0f;
                b[k++] = prev + d * t;
            }
            if (ci) b[k++] = cur;
        }
        count = k;
        for (int i = 0; i < count; ++i)
            a[i] = b[i];
    }
    for (int i = 0; i < count; ++i)
        out[i] = a[i];
    return count;
}

void Dissolve::Fill(IRenderer& renderer, const glm::vec2* screen, int count, Color color) {
    renderer.FillPolygon(screen, count, color);
}

}  // namespace engine
