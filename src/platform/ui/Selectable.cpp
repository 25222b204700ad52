/*
 * Tracks the interaction state of a selectable element and moves the selection between elements.
 * Pointer and selection hooks record flags, CurrentState derives one state from them, and
 * ApplyTransition writes that state's colour, so a changed flag shows only at the next
 * ApplyTransition call. Active elements register in one shared list, which the directional search
 * scans. Select goes through the event system, while hasSelection_ itself changes only in OnSelect
 * and OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Selectable*>& ActiveList() {
    static std::vector<Selectable*> list;
    return list;
}
}  // namespace

const std::vector<Selectable*>& Selectable::AllActive() {
    return ActiveList();
}

void Selectable::OnCreated() {
    // A graphic assigned beforehand is kept; otherwise the one on the same object is used.
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnActivated() {
    ActiveList().push_back(this);
}

void Selectable::OnDeactivated() {
    std::erase(ActiveList(), this);
    // Cleared before the tint is applied below, so the element isn't left in its pressed or
    // highlighted colour while inactive.
    pointerInside_ = pointerDown_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedObject() == &Owner()) {
        es->SetSelectedObject(nullptr);
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(Owner());
}

bool Selectable::IsSelected() const {
    return hasSelection_;
}

// The order of the tests is the priority. A held element shows Pressed only while the pointer is
// over it; dragged off, it falls back to Selected or Normal. Selected also hides Highlighted.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    switch (CurrentState()) {
        case State::Normal:
            g->tint = colors.normal;
            break;
        case State::Highlighted:
            g->tint = colors.highlighted;
            break;
        case State::Pressed:
            g->tint = colors.pressed;
            break;
        case State::Selected:
            g->tint = colors.selected;
            break;
        case State::Disabled:
            g->tint = colors.disabled;
            break;
    }
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedObject(&Owner());
}

void Selectable::OnSelect() {
    hasSelection_ = true;
}
void Selectable::OnDeselect() {
    hasSelection_ = false;
}

void Selectable::OnPointerEntered(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerLeft(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnPointerPressed(PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left) return;
    // Mode None keeps a press from taking the selection, but the press itself is still recorded
    // below.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    pointerDown_ = true;
}

void Selectable::OnPointerReleased(PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
}

glm::vec2 Selectable::ScreenCentre() const {
    const auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return glm::vec2(Owner().Position());
    const auto c = rt->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even when the
    // element is rotated or its pivot is off-centre.
    return glm::vec2(c[0] + c[2]) * 0.5f;
}

Selectable* Selectable::FindSelectable(glm::vec2 direction) const {
    const glm::vec2 from = ScreenCentre();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : ActiveList()) {
        if (other == this || !other->IsInteractable() || other->navigation.mode == Navigation::Mode::None)
            continue;
        const glm::vec2 to = other->ScreenCentre() - from;
        const float along = glm::dot(direction, to);
        // Drops whatever lies behind or exactly sideways. It also drops an element with the same
        // centre, which would make the division below 0 / 0.
        if (along <= 0.0f) continue;
        // Nearer and better aligned wins: cos(angle) / distance.
        const float score = along / glm::dot(to, to);
        // Strictly greater, so on a tie the element activated earlier wins. Going right, offsets
        // (100, 0) and (50, 50) tie at 100/10000 = 50/5000 = 0.01, while (60, 0) beats both with
        // about 0.017.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

Selectable* Selectable::FindOn(const Ref<Selectable>& explicitTarget, Navigation::Mode axis,
                               glm::vec2 direction) const {
    // Explicit mode has no fallback: an unset target means no move in that direction. The target's
    // state isn't checked here but in OnMove.
    if (navigation.mode == Navigation::Mode::Explicit) return explicitTarget.Get();
    const bool allowed = navigation.mode == axis || navigation.mode == Navigation::Mode::Automatic;
    return allowed ? FindSelectable(direction) : nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return FindOn(navigation.selectOnLeft, Navigation::Mode::Horizontal, {-1, 0});
}
Selectable* Selectable::FindSelectableOnRight() const {
    return FindOn(navigation.selectOnRight, Navigation::Mode::Horizontal, {1, 0});
}
Selectable* Selectable::FindSelectableOnUp() const {
    return FindOn(navigation.selectOnUp, Navigation::Mode::Vertical, {0, 1});
}
Selectable* Selectable::FindSelectableOnDown() const {
    return FindOn(navigation.selectOnDown, Navigation::Mode::Vertical, {0, -1});
}

void Selectable::OnMove(MoveDirection direction) {
    Selectable* next = nullptr;
    switch (direction) {
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
    }
    // Explicit targets skip the filters of FindSelectable, so an inactive or disabled one has to
    // be refused here.
    if (next && next->IsActiveAndEnabled() && next->IsInteractable()) next->Select();
}

}  // namespace engine
