/*
 * Follows a press from pointer down to release. The press only sets holding; Tick then raises the
 * start event and grows the fill, and the release finishes the hold or cancels it, depending on
 * holdPercentage. oldHolding carries the last tick's state, so that the start is raised once and
 * not on every tick.
 */
#include "ui/buttons/HoldButtonUI.h"

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void HoldButtonUI::OnCreated() {
    Selectable::OnCreated();
    SetFill(curve.Evaluate(holdPercentage));
}

void HoldButtonUI::SetFill(float amount) {
    if (fillImage) fillImage->fillAmount = amount;
}

void HoldButtonUI::Reset() {
    holdPercentage = 0.0f;
    SetFill(0.0f);
    holding = false;
}

void HoldButtonUI::CancelHold() {
    if (holding) onHoldCancel.Invoke();
}

void HoldButtonUI::OnPointerPressed(engine::PointerEventData& event) {
    holding = true;
    Selectable::OnPointerPressed(event);
}

void HoldButtonUI::Tick() {
    if (holding) {
        if (!IsInteractable()) {
            // Progress freezes while the button is not interactable; marking the hold as seen
            // keeps it from starting anew when it resumes.
            oldHolding = true;
            return;
        }
        if (!oldHolding) StartHold();
        // With a holdTime of 2 and ticks of 0.5 seconds, each tick adds 0.25 and the hold is
        // complete after four.
        holdPercentage += engine::Time::DeltaTime() / holdTime;
        SetFill(curve.Evaluate(holdPercentage));
    }
    oldHolding = holding;
}

void HoldButtonUI::OnPointerReleased(engine::PointerEventData& event) {
    // A release while not interactable changes nothing: the hold goes on once it is again.
    if (!holding || !IsInteractable()) return;
    if (holdPercentage >= 1.0f) {
        FinishHold();
    } else {
        CancelHold();
    }
    // Has to follow the branches above: they read holdPercentage, and CancelHold stays silent once
    // holding is cleared.
    Reset();
    Selectable::OnPointerReleased(event);
}

void HoldButtonUI::OnDragStarted(engine::PointerEventData&) {
    if (!holding) return;
    onHoldCancel.Invoke();
    Reset();
}
