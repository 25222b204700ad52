#pragma once
#include "app/settings/TypedPreferences.h"

namespace Utilities::Preferences {

// The graphics quality level; raises OnQualityChange (previous, new) when applied.
class GraphicsSetting : public IntPreferences {
public:
    engine::Event<int, int> OnQualityChange;

    bool Accepts(const int& v) const override;
    void ApplyValue(const PreferenceValue& value) override;
};

}  // namespace Utilities::Preferences
