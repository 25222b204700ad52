/*
 * Turns a left click or a submit into onClick; both go through Press, which ignores them while the
 * button is inactive, disabled or not interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClicked(PointerEventData& event) {
    if (event.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit() {
    Press();
}

}  // namespace engine
