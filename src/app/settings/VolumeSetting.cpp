/*
 * Converts the volume to decibels and writes it to the mixer parameter; without a mixer it does
 * nothing.
 */
#include "app/settings/VolumeSetting.h"

#include "app/audio/AudioMngr.h"

namespace Utilities::Preferences {

void VolumeSetting::ApplyValue(const PreferenceValue& value) {
    const float* v = std::get_if<float>(&value);
    if (!v || !mixer) return;
    mixer->SetFloat(mixerParameter, Utilities::Audio::AudioMngr::FloatToDB(*v));
}

}  // namespace Utilities::Preferences
