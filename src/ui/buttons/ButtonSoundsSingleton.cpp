/*
 * Finds the scene's shared sounds by type and remembers them for later callers.
 */
#include "ui/buttons/ButtonSoundsSingleton.h"

#include "app/Helper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

ButtonSoundsSingleton* ButtonSoundsSingleton::ins() {
    static engine::Ref<ButtonSoundsSingleton> instance;
    // An empty reference starts a new search, so an instance that appears later is still found;
    // callers must expect null until then.
    if (!instance) instance = engine::Engine::FindObjectOfType<ButtonSoundsSingleton>();
    return instance.Get();
}

void ButtonSoundsSingleton::OnEditorReset() {
    source = Utilities::Helper::GetAddComponent<engine::AudioSource>(Owner());
}
