/*
 * Picks the trigger once, at creation: a ButtonEvents taps as soon as the pointer goes down, any
 * other button only on its click. Without a button nothing is wired.
 */
#include "ui/buttons/ButtonHaptic.h"

#include "platform/services/Haptics.h"
#include "ui/buttons/ButtonEvents.h"

void ButtonHaptic::Haptic() {
    engine::Haptics::Selection();
}

void ButtonHaptic::OnCreated() {
    if (!button) button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    if (auto* events = dynamic_cast<ButtonEvents*>(button.Get())) {
        events->onPointerDown.AddListener([] { engine::Haptics::Selection(); });
    } else {
        button->onClick.AddListener([] { engine::Haptics::Selection(); });
    }
}
