#pragma once
#include <memory>

#include "app/settings/TypedPreferences.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/DataAsset.h"

namespace Utilities::Preferences {

// A volume from 0.0001 to 1, written to an exposed parameter of the mixer in decibels.
class VolumeSetting : public FloatPreferences {
public:
    static constexpr float kMin = 0.0001f;
    engine::AssetRef<engine::AudioMixer> mixer;
    std::string mixerParameter;

    bool Accepts(const float& v) const override { return v >= kMin && v <= 1.0f; }
    void ApplyValue(const PreferenceValue& value) override;

    template <class V>
    void Fields(V& v) {
        v("mixer", mixer);
        v("mixerParameter", mixerParameter);
        FloatPreferences::Fields(v);
    }
};

}  // namespace Utilities::Preferences
