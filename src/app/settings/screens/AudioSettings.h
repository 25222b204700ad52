#pragma once
#include "app/settings/screens/SliderPreferenceSetter.h"
#include "platform/core/Component.h"

namespace Utilities::Preferences {
class VolumeSetting;
}

namespace Utilities::Preferences::Settings {

// The sound screen: a slider per volume; moving one stores and applies the volume at once.
class AudioSettings : public engine::Component {
public:
    struct AudioVolumeSlider {
        VolumeSetting* volumeSetting = nullptr;
        SliderPreferenceSetter slider;
        void Init(VolumeSetting& setting, engine::Component& screen);
    };
    AudioVolumeSlider masterVolume, musicVolume, sfxVolume, uiVolume, ambienceVolume;

    void OnFirstTick() override;
};

}  // namespace Utilities::Preferences::Settings
