/*
 * Ties haptics to the events of a hold: the start begins a continuous buzz, a cancel stops it, and
 * a finish stops it before the success tap.
 */
#include "ui/buttons/HoldButtonHaptic.h"

#include "platform/services/Haptics.h"
#include "ui/buttons/HoldButtonUI.h"

void HoldButtonHaptic::OnCreated() {
    if (!button) button = Owner().GetComponent<HoldButtonUI>();
    if (!button) return;
    engine::Ref<HoldButtonUI> b = button;
    button->onHoldStart.AddListener([b] {
        // The buzz is given holdTime as its length, read when the hold starts.
        if (b) engine::Haptics::Continuous(0.01f, 0.0f, b->holdTime);
    });
    button->onHoldCancel.AddListener([] { engine::Haptics::StopContinuous(); });
    button->onHoldFinish.AddListener([] {
        engine::Haptics::StopContinuous();
        engine::Haptics::Success();
    });
}
