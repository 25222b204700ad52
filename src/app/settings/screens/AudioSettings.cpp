/*
 * Binds the five volume sliders to the settings held by PreferencesManager. Without a manager
 * instance the sliders stay unbound.
 */
#include "app/settings/screens/AudioSettings.h"

#include "app/settings/PreferencesManager.h"
#include "platform/ui/widgets/Slider.h"

namespace Utilities::Preferences::Settings {

void AudioSettings::AudioVolumeSlider::Init(VolumeSetting& setting, engine::Component& screen) {
    volumeSetting = &setting;
    if (!slider.slider) return;
    // These are the bounds VolumeSetting::Accepts checks, so a volume within the slider's range is
    // also valid when read back.
    slider.slider->SetRange(VolumeSetting::kMin, 1.0f);
    slider.Init(setting);
    setting.Init();
    // The settings outlive this screen, so the subscription is tied to the screen and ends with
    // it.
    setting.ApplyWhenChanged(screen);
}

void AudioSettings::OnFirstTick() {
    PreferencesVars* values = PreferencesManager::Values();
    if (!values) return;
    masterVolume.Init(values->masterVolume, *this);
    musicVolume.Init(values->musicVolume, *this);
    sfxVolume.Init(values->sfxVolume, *this);
    uiVolume.Init(values->uiVolume, *this);
    ambienceVolume.Init(values->ambienceVolume, *this);
}

}  // namespace Utilities::Preferences::Settings
