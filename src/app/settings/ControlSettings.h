#pragma once
#include <array>
#include <optional>
#include <string>

#include "app/settings/TypedPreferences.h"

namespace Utilities::Preferences {

// How the character moves on a touch screen: swipe or tap, stored as the option's text id.
class ControlSettings : public StringPreferences {
public:
    static constexpr const char* kSwipe = "settings.more.control.swipe";
    static constexpr const char* kTap = "settings.more.control.tap";
    std::array<std::string, 2> types{kSwipe, kTap};

    bool Accepts(const std::string& v) const override { return v == types[0] || v == types[1]; }
    // The swipe option sets the control mode to Swipe (0), the tap option to Tap (1); anything else leaves
    // it as it is.
    void ApplyValue(const PreferenceValue& value) override;
    // The mode an option stands for; none for another text.
    std::optional<int> ModeOf(const std::string& value) const;
    // The mode applied last (0 swipe, 1 tap), the control input's setting.
    static int AppliedMode() { return appliedMode_; }

private:
    static inline int appliedMode_ = 0;
};

}  // namespace Utilities::Preferences
