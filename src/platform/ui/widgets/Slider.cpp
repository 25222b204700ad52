/*
 * Keeps a number inside a range and lets presses, drags and arrow moves change it. Each change
 * ends in Set, which clamps, rounds, redraws and notifies last. The four directions are reduced to
 * an axis and a reversed flag, which the drawing, the pointer and the keys share, so the three
 * stay in agreement.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A maximum below the minimum collapses the range to the minimum, since std::clamp needs
    // ordered bounds.
    max_ = std::max(min, max);
    Set(value_, false);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    // A NaN would pass through std::clamp unchanged, because every comparison with it is false.
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Redrawn even when the value is the same, as a new range moves the handle without changing
    // the value.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // At n = 0.25 the fill spans 0 to 0.25 of the axis, or 0.75 to 1 when reversed; across the
        // axis it keeps the full width.
        if (Reversed()) {
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Equal anchors along the axis pin the handle to a single point of the track.
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    // The track is the handle's parent when there is one, else the slider itself.
    const RectTransform* track = Owner().GetComponent<RectTransform>();
    if (const RectTransform* handle = handleRect.Get(); handle && handle->ParentRect())
        track = handle->ParentRect();
    if (!track) return;
    const auto local = track->ScreenPointToLocal(event.position);
    if (!local) return;
    const Rect r = track->LocalRect();
    const int axis = Axis();
    const float start = axis == 0 ? r.x : r.y;
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // On a track starting at -100 with length 200, a pointer at -50 gives 50 / 200 = 0.25, or 0.75
    // when reversed. With a range of 0 to 10 that sets 2.5 or 7.5.
    float n = std::clamp(((*local)[axis] - start) / length, 0.0f, 1.0f);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerPressed(PointerEventData& event) {
    Selectable::OnPointerPressed(event);
    if (event.button == PointerEventData::InputButton::Left && IsInteractable()) SetFromPointer(event);
}

void Slider::OnDragged(PointerEventData& event) {
    if (event.button == PointerEventData::InputButton::Left && IsInteractable()) SetFromPointer(event);
}

void Slider::OnMove(MoveDirection move) {
    const bool horizontal = move == MoveDirection::Left || move == MoveDirection::Right;
    // A move across the slider's axis, or on a slider that is not interactable, is left to the
    // base class.
    if (!IsInteractable() || horizontal != (Axis() == 0)) {
        Selectable::OnMove(move);
        return;
    }
    const float step = wholeNumbers ? 1.0f : (max_ - min_) * 0.1f;
    bool up = move == MoveDirection::Right || move == MoveDirection::Up;
    // On a right-to-left slider Right lowers the value, so the handle still travels the way the
    // key points.
    if (Reversed()) up = !up;
    SetValue(value_ + (up ? step : -step));
}

}  // namespace engine
