#pragma once
#include "app/audio/ClipInfo.h"
#include "app/audio/UIAudio.h"
#include "platform/core/Ref.h"

namespace engine {
class Slider;
}

namespace Utilities::UI::Audio {

// A slider's sound hook. Moving a slider is silent: `sound` is kept for the designer, and the value
// listener is where a slider sound would go.
class SliderAudio : public UIAudio {
public:
    engine::Ref<engine::Slider> slider;
    Utilities::Audio::ClipInfo sound;

    void OnCreated() override;
    void OnEditorReset();
};

}  // namespace Utilities::UI::Audio
