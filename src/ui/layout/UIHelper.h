#pragma once
#include <glm/glm.hpp>

#include "platform/core/Screen.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {

// Conversions between screen, viewport, world and canvas coordinates, and rectangle tests. A canvas
// position is measured from the pivot of the canvas's rectangle: a viewport point v maps to
// v * S - S * P for the canvas's size delta S and pivot P.
class UIHelper {
public:
    enum class Anchor { Left = 0, Right = 1, Up = 2, Down = 3 };

    // The canvas position of a viewport point.
    static glm::vec2 ViewportToCanvas(const engine::RectTransform& canvas, glm::vec2 viewport);
    // A screen point as a viewport point of the whole screen.
    static glm::vec2 ScreenToViewport(glm::vec2 screen);

    // World rectangles overlap as open rectangles (touching edges do not).
    static bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b);
    static engine::Rect WorldRect(const engine::RectTransform& rect);
    static void SetAnchorsAndPivot(engine::RectTransform& rect, Anchor anchor, bool extended);
    static void SelectElement(engine::Button& button);
    static void EnableCG(engine::CanvasGroup& group, bool value);
    static glm::vec2 CanvasMousePosition(const engine::RectTransform& canvas);
    static glm::vec2 GetCenterRelativeToCanvas(const engine::RectTransform& rect,
                                               const engine::RectTransform& canvas);
    static glm::vec2 RelativeAnchorPosition(const engine::RectTransform& rect,
                                            const engine::RectTransform& relativeTo,
                                            const engine::RectTransform& canvas);
    static bool MouseInsideRT(const engine::RectTransform& rect);
    static glm::vec3 ScreenToWorld(const engine::Camera& camera, glm::vec3 position);
    static glm::vec2 ScreenToCanvas(const engine::RectTransform& canvas, glm::vec2 position);
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& rect);
};

}  // namespace Utilities::UI
