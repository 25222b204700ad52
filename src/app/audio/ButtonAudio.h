#pragma once
#include <memory>

#include "app/audio/ClipInfo.h"
#include "app/audio/ClipInfoAsset.h"
#include "app/audio/UIAudio.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}

namespace Utilities::UI::Audio {

// A button's click and select sounds: the interface's defaults, the tab click, or its own.
class ButtonAudio : public UIAudio {
public:
    engine::Ref<engine::Button> button;
    ButtonTypes type = ButtonTypes::Custom;
    std::shared_ptr<Utilities::Audio::ClipInfoAsset> customAudioClick;
    Utilities::Audio::ClipInfo customAudioSelect;

    void OnCreated() override;
    void PlayClick();
    void PlaySelect();
};

}  // namespace Utilities::UI::Audio
