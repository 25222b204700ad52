/*
 * Turns an option's text into a control mode and hands it to UserInfo. The mode is the text's
 * position in `types`, cast straight to TouchMovementType, so the order of that array must not
 * change on its own.
 */
#include "app/settings/ControlSettings.h"

#include "persistence/user/UserInfo.h"

namespace Utilities::Preferences {

std::optional<int> ControlSettings::ModeOf(const std::string& value) const {
    if (value == types[0]) return 0;
    if (value == types[1]) return 1;
    return std::nullopt;
}

void ControlSettings::ApplyValue(const PreferenceValue& value) {
    const std::string* v = std::get_if<std::string>(&value);
    if (!v) return;
    if (const auto mode = ModeOf(*v)) {
        appliedMode_ = *mode;
        UserInfo::SetTouchMovementType(static_cast<::TouchMovementType>(*mode));
    }
}

}  // namespace Utilities::Preferences
