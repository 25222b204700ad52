/*
 * Slides a content rectangle under a viewport and converts between where it stands and a 0..1
 * position per axis. ContentBounds measures both rectangles afresh in the viewport's local space;
 * NormalizedPosition reads a position out of those numbers and DeltaTo turns a position back into
 * a move. Drags and the wheel go through MoveContent, which shifts, clamps and then raises
 * onValueChanged, while the position setters apply DeltaTo directly.
 */
#include "platform/ui/widgets/ScrollView.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return Owner().GetComponent<RectTransform>();
}

glm::vec2 ScrollView::ViewportSize() const {
    const RectTransform* v = View();
    return v ? v->Size() : glm::vec2(0.0f);
}

bool ScrollView::ContentBounds(glm::vec2& min, glm::vec2& size, glm::vec2& viewMin,
                               glm::vec2& viewSize) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    const auto corners = c->GetWorldCorners();
    // Two opposite corners are enough to describe the box; taking the min and the absolute
    // difference keeps the size positive even if the content is mirrored.
    const glm::vec3 lo = v->Owner().InverseTransformPoint(corners[0]);
    const glm::vec3 hi = v->Owner().InverseTransformPoint(corners[2]);
    min = glm::min(glm::vec2(lo), glm::vec2(hi));
    size = glm::abs(glm::vec2(hi) - glm::vec2(lo));
    const Rect r = v->LocalRect();
    viewMin = {r.x, r.y};
    viewSize = {r.width, r.height};
    return true;
}

glm::vec2 ScrollView::HiddenLength() const {
    glm::vec2 min, size, viewMin, viewSize;
    if (!ContentBounds(min, size, viewMin, viewSize)) return glm::vec2(0.0f);
    return glm::max(size - viewSize, glm::vec2(0.0f));
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec2 min, size, viewMin, viewSize;
    if (!ContentBounds(min, size, viewMin, viewSize)) return {0.0f, 1.0f};
    glm::vec2 result{0.0f, 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = size[axis] - viewSize[axis];
        // Nothing to scroll (an empty list, a collapsed panel): the start, never a division by zero.
        if (hidden <= 0.0f) continue;
        // The further the content's lower edge lies before the viewport's, the higher the
        // position. A content 300 wide in a viewport of 100 hides 200; with its left edge 50 to
        // the left it reads 50 / 200 = 0.25.
        result[axis] = std::clamp((viewMin[axis] - min[axis]) / hidden, 0.0f, 1.0f);
    }
    return result;
}

glm::vec2 ScrollView::DeltaTo(glm::vec2 position) const {
    glm::vec2 min, size, viewMin, viewSize;
    if (!ContentBounds(min, size, viewMin, viewSize)) return glm::vec2(0.0f);
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The inverse of NormalizedPosition: with 200 hidden and viewMin 0, position 0.25 wants
        // the content's min at -50. A content 60 tall in a viewport of 100 wants it at 0 + 100 -
        // 60 = 40, which lines up the tops.
        const float hidden = size[axis] - viewSize[axis];
        // A content that fits sits at its start: left edge on the viewport's left, top edge on its top.
        const float wantedMin = hidden > 0.0f
                                    ? viewMin[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden
                                : axis == 0 ? viewMin[axis]
                                            : viewMin[axis] + viewSize[axis] - size[axis];
        delta[axis] = wantedMin - min[axis];
    }
    return delta;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    const glm::vec2 delta = DeltaTo(position);
    // DeltaTo also gives zero when the content or the viewport is missing, so this return is what
    // makes the use of content below valid.
    if (delta == glm::vec2(0.0f)) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollView::MoveContent(glm::vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A locked axis ignores drags and the wheel, but the position setters can still move the
    // content along it.
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    if (delta == glm::vec2(0.0f)) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + delta);
    Clamp();
    // Raised after clamping, so listeners get the final position, even when Clamp took back the
    // whole move.
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Clamp() {
    // The position it reads is clamped, so going there puts a content that went past its bounds back.
    const glm::vec2 delta = DeltaTo(NormalizedPosition());
    if (delta != glm::vec2(0.0f)) content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

void ScrollView::OnDragStarted(PointerEventData& event) {
    // A drag begun with another button clears the flag, so its later drag events are ignored.
    dragging_ = event.button == PointerEventData::InputButton::Left;
}

void ScrollView::OnDragged(PointerEventData& event) {
    if (!dragging_) return;
    const glm::vec3 scale = Owner().LossyScale();
    // The pointer's delta is divided by the scale to get local units: 30 at scale 2 moves the
    // content by 15. A zero scale would divide by zero.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    MoveContent({event.delta.x / scale.x, event.delta.y / scale.y});
}

void ScrollView::OnDragEnded(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::Tick() {
    const float wheel = Input::MouseWheel();
    if (wheel == 0.0f) return;
    const RectTransform* v = View();
    if (!v || !v->ContainsScreenPoint(Input::MousePosition())) return;
    // Turning the wheel away from the player brings the content's start into view.
    const float step = wheel * scrollSensitivity;
    // The wheel drives one axis, the vertical one whenever it is enabled. At the default
    // sensitivity a wheel value of 1 moves the content 60 down, or 60 right when only horizontal
    // scrolling is on.
    MoveContent(vertical ? glm::vec2(0.0f, -step) : glm::vec2(step, 0.0f));
}

}  // namespace engine
