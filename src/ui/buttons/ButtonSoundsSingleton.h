#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

// The scene's shared button sounds: one source and the hover and click clips.
class ButtonSoundsSingleton : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    engine::AudioClipPtr hover;
    engine::AudioClipPtr click;

    // The scene's instance, found on first use.
    static ButtonSoundsSingleton* ins();
    void OnEditorReset();
};
