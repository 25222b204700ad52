/*
 * Computes an element's clip rectangle in screen space and combines clips.
 */
#include "platform/ui/RectClip.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectClip::ScreenRect() const {
    const auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    const auto c = rt->GetWorldCorners();
    // Opposite corners are sorted, so width and height are not negative for a mirrored element.
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> RectClip::Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a) return b;
    if (!b) return a;
    const float x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    const float x1 = std::min(a->xMax(), b->xMax()), y1 = std::min(a->yMax(), b->yMax());
    // Clips that do not overlap give a rectangle of size zero, not an empty optional, which would
    // lift the clipping: 0..10 and 20..30 give x 20, width 0.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
