#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

// Plays a sound when the pointer enters its button (while interactable) and when it is clicked; the
// scene's shared sounds replace its own when there are some.
class ButtonSounds : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::AudioSource> source;
    engine::AudioClipPtr hover;
    engine::AudioClipPtr click;

    void OnEditorReset();
    void OnCreated() override;
    void OnPointerEntered(engine::PointerEventData& event) override;
};
