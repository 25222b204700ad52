#pragma once

namespace engine {
class RectTransform;
}

// Edge insets of a stretched rectangle, each keeping the other component of the offset it changes.
class RectTransformExtensions {
public:
    static void SetLeft(engine::RectTransform& rect, float left);
    static void SetRight(engine::RectTransform& rect, float right);
    static void SetTop(engine::RectTransform& rect, float top);
    static void SetBottom(engine::RectTransform& rect, float bottom);
};
