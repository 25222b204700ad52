#pragma once
#include "app/settings/TypedPreferences.h"

namespace Utilities::Preferences {

// The frame-rate limit by option: 0 240, 1 120, 2 60, 3 30 frames per second, 4 (or any other) no limit.
class LimitFramerateSetting : public IntPreferences {
public:
    static constexpr int kOptions = 5;
    int DefaultValue() const override { return 0; }
    bool Accepts(const int& v) const override { return v >= 0 && v < kOptions; }
    void ApplyValue(const PreferenceValue& value) override;
    // Frames per second of an option; -1 for no limit.
    static int FramesPerSecond(int index);
};

}  // namespace Utilities::Preferences
