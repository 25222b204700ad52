/*
 * Passes each input to the base Button first and only then raises its own event or selects on
 * hover, so listeners run after the base has reacted. Presses and releases are announced only
 * while the button is interactable; selection changes go out without that check.
 */
#include "ui/buttons/ButtonEvents.h"

void ButtonEvents::OnSelect() {
    Button::OnSelect();
    onSelect.Invoke();
}

void ButtonEvents::OnDeselect() {
    Button::OnDeselect();
    onDeselect.Invoke();
}

void ButtonEvents::OnPointerPressed(engine::PointerEventData& event) {
    Button::OnPointerPressed(event);
    if (IsInteractable()) onPointerDown.Invoke();
}

void ButtonEvents::OnPointerReleased(engine::PointerEventData& event) {
    Button::OnPointerReleased(event);
    if (IsInteractable()) onPointerUp.Invoke();
}

void ButtonEvents::OnPointerEntered(engine::PointerEventData& event) {
    Button::OnPointerEntered(event);
    if (selectOnHover) Select();
}
