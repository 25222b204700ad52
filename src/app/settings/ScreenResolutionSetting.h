#pragma once
#include <optional>
#include <vector>

#include "app/settings/TypedPreferences.h"
#include "platform/core/Screen.h"

namespace Utilities::Preferences {

// A full-screen resolution by its index in the supported list (largest first).
class ScreenResolutionSetting : public IntPreferences {
public:
    // The platform's supported resolutions in reverse order, read once.
    const std::vector<engine::Resolution>& Resolutions() const;
    bool Accepts(const int& v) const override { return v >= 0 && v < static_cast<int>(Resolutions().size()); }
    void ApplyValue(const PreferenceValue& value) override;

private:
    mutable std::optional<std::vector<engine::Resolution>> _resolutions;
};

}  // namespace Utilities::Preferences
