/*
 * Plays the change sound whenever the dropdown reports a new value. An assigned dropdown wins over
 * the one found on the owner; the Ref keeps the listener harmless once this component is gone.
 */
#include "app/audio/DropdownAudio.h"

#include "platform/ui/Button.h"
#include "platform/ui/widgets/Dropdown.h"

namespace Utilities::UI::Audio {

void DropdownAudio::OnCreated() {
    if (!dropdown) dropdown = Owner().GetComponent<engine::Dropdown>();
    if (!dropdown) return;
    engine::Ref<DropdownAudio> self(this);
    dropdown->onValueChanged.AddListener([self](int) {
        if (self) self->Play(self->changeSound);
    });
}

void DropdownAudio::OnEditorReset() {
    dropdown = Owner().GetComponent<engine::Dropdown>();
    dropdownOpenButton = Owner().GetComponentInChildren<engine::Button>();
}

}  // namespace Utilities::UI::Audio
