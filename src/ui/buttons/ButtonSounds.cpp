/*
 * Plays the hover and click sounds through one source. At creation the shared source and clips, if
 * the scene has them, take the place of the component's own, and the click listener is added.
 * Hovering comes in through the pointer callback instead, which also needs the button to be
 * interactable.
 */
#include "ui/buttons/ButtonSounds.h"

#include "app/Helper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "ui/buttons/ButtonSoundsSingleton.h"

void ButtonSounds::OnEditorReset() {
    button = Utilities::Helper::GetAddComponent<engine::Button>(Owner());
    if (ButtonSoundsSingleton* shared = ButtonSoundsSingleton::ins()) {
        source = shared->source;
        hover = shared->hover;
        click = shared->click;
    } else {
        source = Utilities::Helper::GetAddComponent<engine::AudioSource>(Owner());
    }
}

void ButtonSounds::OnCreated() {
    if (ButtonSoundsSingleton* shared = ButtonSoundsSingleton::ins()) {
        source = shared->source;
        hover = shared->hover;
        click = shared->click;
    }
    if (!button) return;
    engine::Ref<ButtonSounds> self(this);
    // Reads source and click at the time of the click, so later changes to them count, and does
    // nothing once the component is gone.
    button->onClick.AddListener([self] {
        if (self && self->source && self->click) self->source->PlayOneShot(self->click);
    });
}

void ButtonSounds::OnPointerEntered(engine::PointerEventData&) {
    if (button && button->IsInteractable() && source && hover) source->PlayOneShot(hover);
}
