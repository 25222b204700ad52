/*
 * Polls the button on each tick and reports only when its interactable state differs from the last
 * one reported; the Report() at creation sets that baseline.
 */
#include "ui/buttons/ButtonEventsInteractable.h"

#include "platform/ui/Button.h"

void ButtonEventsInteractable::OnEditorReset() {
    button = Owner().GetComponent<engine::Button>();
}

void ButtonEventsInteractable::Report() {
    if (!button) return;
    // Stored before the events go out, so the next Tick compares against the state just reported.
    interactable = button->Interactable();
    if (interactable) {
        onBecameInteractable.Invoke();
    } else {
        onBecameNonInteractable.Invoke();
    }
}

void ButtonEventsInteractable::Tick() {
    if (button && button->Interactable() != interactable) Report();
}
