/*
 * Draws an image as text, an ellipse or a filled rectangle, whole or in part. DrawShape picks the
 * form: a sprite string wins over everything else, then the ellipse, then the rectangle with its
 * fill. Shapes are worked out in unit coordinates and mapped through the world corners, so they
 * follow a rotated or scaled element.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/IRenderer.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

// A point of the rectangle given in unit coordinates (0..1 across, 0..1 up), through its world corners.
glm::vec2 At(const std::array<glm::vec3, 4>& c, float u, float v) {
    // Corner 0 is the origin, corner 3 lies across from it and corner 1 above it. Corner 2 is not
    // needed, as the rectangle's sides are parallel.
    const glm::vec3 p = c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    return {p.x, p.y};
}

// Where a ray from the centre at `angle` (radians, 0 = right, counter-clockwise) leaves the unit square.
glm::vec2 EdgePoint(float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Dividing by the larger part puts the point on the border: 0 degrees gives (1, 0.5) and 45
    // degrees gives (1, 1). It cannot be zero, since sine and cosine are not zero together.
    const float m = std::max(std::abs(dx), std::abs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

void DrawRadial(IRenderer& r, const std::array<glm::vec3, 4>& c, float amount, int origin, bool clockwise,
                Color color) {
    // The start direction: bottom, right, top, left.
    const float start = (-0.5f + 0.5f * static_cast<float>(((origin % 4) + 4) % 4)) * kPi;
    const float sweep = 2.0f * kPi * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles{0.0f};
    // Corners lie at odd multiples of 45 degrees; include every one crossed so edges stay straight.
    for (int k = -8; k <= 8; ++k) {
        // Measured from the start direction, like the sweep. Half a turn counter-clockwise from
        // the bottom crosses corners at 45 and 135 degrees, so the angles 0, 45, 135 and 180 make
        // three triangles.
        const float corner = kPi * (0.25f + 0.5f * static_cast<float>(k)) - start;
        if ((sweep > 0 && corner > 0 && corner < sweep) || (sweep < 0 && corner < 0 && corner > sweep)) {
            angles.push_back(corner);
        }
    }
    angles.push_back(sweep);
    // Sorted in the direction of the sweep, so that neighbours in the list are the two ends of one
    // triangle.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep > 0 ? a < b : a > b; });
    const glm::vec2 centre = At(c, 0.5f, 0.5f);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = EdgePoint(start + angles[i]), b = EdgePoint(start + angles[i + 1]);
        const glm::vec2 tri[3] = {centre, At(c, a.x, a.y), At(c, b.x, b.y)};
        r.FillPolygon(tri, 3, color);
    }
}
// The ellipse inside the rectangle, whole or its share swept from the origin, as a fan of triangles
// from the centre.
void DrawEllipse(IRenderer& r, const std::array<glm::vec3, 4>& c, float amount, int origin, bool clockwise,
                 Color color) {
    constexpr int kSegments = 48;
    // The double remainder also brings negative origins into 0..3: -1 becomes 3, the left.
    const float start = (-0.5f + 0.5f * static_cast<float>(((origin % 4) + 4) % 4)) * kPi;
    const float sweep = 2.0f * kPi * amount * (clockwise ? -1.0f : 1.0f);
    // Keeps the segments about equally fine for any share: 48 for the whole ellipse, 12 for a
    // quarter, and at least one.
    const int steps = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
    const glm::vec2 centre = At(c, 0.5f, 0.5f);
    auto point = [&](int i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        return At(c, 0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
    };
    glm::vec2 previous = point(0);
    for (int i = 1; i <= steps; ++i) {
        const glm::vec2 next = point(i);
        const glm::vec2 tri[3] = {centre, previous, next};
        r.FillPolygon(tri, 3, color);
        previous = next;
    }
}
}  // namespace

void Image::DrawSprite(IRenderer& renderer, const std::array<glm::vec3, 4>& c, Color color) const {
    const glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2])),
                    hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2]));
    const glm::vec2 box = hi - lo;
    if (box.x <= 0 || box.y <= 0) return;
    TextStyle style{box.y * 0.8f, true, false};
    glm::vec2 size = renderer.MeasureText(sprite, style);
    // Text too wide is scaled down by the ratio: 200 measured in a box of 100 halves the size. It
    // is measured again because the centring below needs the new extent.
    if (size.x > box.x && size.x > 0) {
        style.size *= box.x / size.x;
        size = renderer.MeasureText(sprite, style);
    }
    renderer.Text(sprite, lo + (box - size) * 0.5f, style, color);
}

void Image::DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool) {
    const RectTransform* rt = Rect();
    if (!rt) return;
    std::array<glm::vec3, 4> c = rt->GetWorldCorners();
    // The corners are moved before any form is chosen, so the shadow's offset applies to all of
    // them.
    for (auto& p : c)
        p += glm::vec3(offset, 0.0f);
    if (!sprite.empty()) {
        DrawSprite(renderer, c, color);
        return;
    }
    // The fill amount counts only for the Filled type; any other type is drawn whole.
    const float amount = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f) return;
    if (outline == Outline::Ellipse) {
        DrawEllipse(renderer, c, amount, fillOrigin, fillClockwise, color);
        return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (amount < 1.0f) {
        if (fillMethod == FillMethod::Radial360) {
            DrawRadial(renderer, c, amount, fillOrigin, fillClockwise, color);
            return;
        }
        // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1, and with any other
        // origin 0 to 0.25.
        if (fillMethod == FillMethod::Horizontal) {
            (fillOrigin == 1 ? u0 : u1) = fillOrigin == 1 ? 1.0f - amount : amount;
        } else {
            (fillOrigin == 1 ? v0 : v1) = fillOrigin == 1 ? 1.0f - amount : amount;
        }
    }
    const glm::vec2 quad[4] = {At(c, u0, v0), At(c, u0, v1), At(c, u1, v1), At(c, u1, v0)};
    // True when the left edge is upright and the bottom edge level, so a plain rectangle will do.
    // The min and max keep its size positive if the element is mirrored.
    if (quad[0].x == quad[1].x && quad[0].y == quad[3].y) {
        const glm::vec2 lo = glm::min(quad[0], quad[2]), hi = glm::max(quad[0], quad[2]);
        renderer.FillRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, color);
    } else {
        renderer.FillPolygon(quad, 4, color);
    }
}

}  // namespace engine
