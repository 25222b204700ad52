/*
 * Offers the supported resolutions in reverse order and switches the screen to the one at the
 * chosen index. With three supported entries, index 0 is the platform's third and index 2 its
 * first.
 */
#include "app/settings/ScreenResolutionSetting.h"

namespace Utilities::Preferences {

const std::vector<engine::Resolution>& ScreenResolutionSetting::Resolutions() const {
    if (!_resolutions) {
        const auto& supported = engine::Screen::Resolutions();
        _resolutions.emplace(supported.rbegin(), supported.rend());
    }
    return *_resolutions;
}

void ScreenResolutionSetting::ApplyValue(const PreferenceValue& value) {
    const int* v = std::get_if<int>(&value);
    if (!v) return;
    int index = *v;
    const auto& list = Resolutions();
    // An index outside the list gives way to the default, which is then checked the same way; if
    // that fails too, as with an empty list, the resolution stays as it is.
    if (index < 0 || index >= static_cast<int>(list.size())) index = defaultValue;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const engine::Resolution& r = list[static_cast<size_t>(index)];
    engine::Screen::SetResolution(r.width, r.height, true);
}

}  // namespace Utilities::Preferences
