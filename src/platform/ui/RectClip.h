#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Screen.h"

namespace engine {

// Masks its subtree to its own rectangle: what lies outside is neither drawn nor hit by the pointer
// (the viewports of scroll views, the open list of a dropdown).
class RectClip : public Component {
public:
    // The screen rectangle of the element, axis-aligned.
    std::optional<Rect> ScreenRect() const;
    // The overlap of two clips (none means "no clip").
    static std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b);
};

}  // namespace engine
