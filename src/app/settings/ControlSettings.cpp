#include "app/settings/ControlSettings.h"

namespace Utilities::Preferences {

std::optional<int> ControlSettings::ModeOf(const std::string& value) const {
    if (value == types[0]) return 0;
    if (value == types[1]) return 1;
    return std::nullopt;
}

void ControlSettings::ApplyValue(const PreferenceValue& value) {
    const std::string* v = std::get_if<std::string>(&value);
    if (!v) return;
    // SLOT: the user-state root's touch movement type takes this mode once it exists.
    if (const auto mode = ModeOf(*v)) appliedMode_ = *mode;
}

}  // namespace Utilities::Preferences
