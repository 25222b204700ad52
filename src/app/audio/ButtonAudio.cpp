/*
 * Turns a button's click, and its select event when the button is a ButtonEvents, into a sound
 * chosen by type. Default and tab sounds come from the shared UIAudioVars and stay silent without
 * it; custom ones are held by this component.
 */
#include "app/audio/ButtonAudio.h"

#include "app/audio/UIAudioVars.h"
#include "platform/ui/Button.h"
#include "ui/buttons/ButtonEvents.h"

namespace Utilities::UI::Audio {

void ButtonAudio::OnCreated() {
    if (!button) button = Owner().GetComponent<engine::Button>();
    if (!button) return;
    // The listeners stay on the button, so they hold a Ref and do nothing once this component is
    // gone.
    engine::Ref<ButtonAudio> self(this);
    button->onClick.AddListener([self] {
        if (self) self->PlayClick();
    });
    if (auto* events = dynamic_cast<ButtonEvents*>(button.Get())) {
        events->onSelect.AddListener([self] {
            if (self) self->PlaySelect();
        });
    }
}

void ButtonAudio::PlayClick() {
    const UIAudioVars* vars = UIAudioVars::Instance();
    switch (type) {
        case ButtonTypes::Custom:
            if (customAudioClick) Play(customAudioClick->clip);
            break;
        case ButtonTypes::Default:
            if (vars) Play(vars->buttonDefaultClick);
            break;
        case ButtonTypes::Tab:
            if (vars) Play(vars->buttonTabClick);
            break;
    }
}

void ButtonAudio::PlaySelect() {
    const UIAudioVars* vars = UIAudioVars::Instance();
    switch (type) {
        case ButtonTypes::Custom:
            Play(customAudioSelect);
            break;
        case ButtonTypes::Default:
            if (vars) Play(vars->buttonDefaultSelect);
            break;
        case ButtonTypes::Tab:
            // Selecting a tab makes no sound; only its click does.
            break;
    }
}

}  // namespace Utilities::UI::Audio
