/*
 * Stateless helpers that convert points between coordinate spaces, derive rectangles from
 * transforms and set up anchors, selection and canvas groups. Mouse and screen points reach canvas
 * space in two steps, first divided by the screen size and then scaled and shifted by the canvas's
 * size and pivot. The overlap test rests on the same world rectangle that other layout code can
 * ask for.
 */
#include "ui/layout/UIHelper.h"

#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Utilities::UI {

glm::vec2 UIHelper::ViewportToCanvas(const engine::RectTransform& canvas, glm::vec2 v) {
    const glm::vec2 s = canvas.SizeDelta(), p = canvas.Pivot();
    // On an 800 by 600 canvas with pivot (0.5, 0.5), viewport (1, 0.5) gives (800 - 400, 300 -
    // 300) = (400, 0).
    return {v.x * s.x - s.x * p.x, v.y * s.y - s.y * p.y};
}

glm::vec2 UIHelper::ScreenToViewport(glm::vec2 screen) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // A screen dimension of zero yields 0 on that axis instead of a division by zero.
    return {w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f};
}

engine::Rect UIHelper::WorldRect(const engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    // Built from two opposite corners, 0 as the minimum and 2 as the maximum, so it describes an
    // axis-aligned rectangle.
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool UIHelper::Overlaps(const engine::RectTransform& a, const engine::RectTransform& b) {
    const engine::Rect ra = WorldRect(a), rb = WorldRect(b);
    return rb.xMax() > ra.x && rb.x < ra.xMax() && rb.yMax() > ra.y && rb.y < ra.yMax();
}

void UIHelper::SetAnchorsAndPivot(engine::RectTransform& rect, Anchor anchor, bool ext) {
    // The range along the chosen edge: extended anchors span it from 0 to 1, otherwise both sit at
    // its middle, 0.5. Left thus gives (0, 0) to (0, 1) or the single point (0, 0.5). The pivot is
    // the middle of that edge in both cases.
    const float lo = ext ? 0.0f : 0.5f, hi = ext ? 1.0f : 0.5f;
    switch (anchor) {
        case Anchor::Left:
            rect.SetAnchors({0, lo}, {0, hi});
            rect.SetPivot({0, 0.5f});
            return;
        case Anchor::Right:
            rect.SetAnchors({1, lo}, {1, hi});
            rect.SetPivot({1, 0.5f});
            return;
        case Anchor::Up:
            rect.SetAnchors({lo, 1}, {hi, 1});
            rect.SetPivot({0.5f, 1});
            return;
        case Anchor::Down:
            rect.SetAnchors({lo, 0}, {hi, 0});
            rect.SetPivot({0.5f, 0});
            return;
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
}

void UIHelper::SelectElement(engine::Button& button) {
    // Without a current event system the request is dropped.
    if (engine::EventSystem* es = engine::EventSystem::Current()) es->SetSelectedObject(&button.Owner());
}

void UIHelper::EnableCG(engine::CanvasGroup& group, bool value) {
    // Visibility and input change together, so a group at zero alpha neither responds nor blocks
    // the pointer from what lies behind it.
    group.alpha = value ? 1.0f : 0.0f;
    group.interactable = value;
    group.blocksRaycasts = value;
}

glm::vec2 UIHelper::CanvasMousePosition(const engine::RectTransform& canvas) {
    return ScreenToCanvas(canvas, engine::Input::MousePosition());
}

glm::vec2 UIHelper::GetCenterRelativeToCanvas(const engine::RectTransform& r,
                                              const engine::RectTransform& c) {
    const engine::Rect cr = c.LocalRect();
    // Finds the pivot's place within the anchor span, as a fraction of the canvas. Anchors 0.25 to
    // 0.75 with pivot 0.5 on a width of 800 give (0.5 * 0.5 + 0.25) * 800 = 400. The anchored
    // position and offsets do not enter.
    return {((r.AnchorMax().x - r.AnchorMin().x) * r.Pivot().x + r.AnchorMin().x) * cr.width,
            ((r.AnchorMax().y - r.AnchorMin().y) * r.Pivot().y + r.AnchorMin().y) * cr.height};
}

glm::vec2 UIHelper::RelativeAnchorPosition(const engine::RectTransform& r,
                                           const engine::RectTransform& relativeTo,
                                           const engine::RectTransform&) {
    const glm::vec3 a = r.Owner().LocalPosition(), b = relativeTo.Owner().LocalPosition();
    // The step between the two local positions is added to the reference's anchored position,
    // which is meaningful when both share a parent space.
    return relativeTo.AnchoredPosition() + glm::vec2(a.x - b.x, a.y - b.y);
}

bool UIHelper::MouseInsideRT(const engine::RectTransform& rect) {
    return rect.ContainsScreenPoint(engine::Input::MousePosition());
}

glm::vec3 UIHelper::ScreenToWorld(const engine::Camera& camera, glm::vec3 position) {
    // A 2D camera has no near plane: the point lands on the camera's plane.
    return camera.ScreenToWorldPoint({position.x, position.y});
}

glm::vec2 UIHelper::ScreenToCanvas(const engine::RectTransform& canvas, glm::vec2 position) {
    return ViewportToCanvas(canvas, ScreenToViewport(position));
}

engine::Rect UIHelper::RectTransformToScreenSpace(const engine::RectTransform& rect) {
    const engine::Rect local = rect.LocalRect();
    const glm::vec3 scale = rect.Owner().LossyScale();
    // Local size times accumulated scale: a width of 100 at scale 2 becomes 200, and the rectangle
    // starts 100 left of the position.
    const float w = local.width * scale.x, h = local.height * scale.y;
    const glm::vec3 p = rect.Owner().Position();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace Utilities::UI
