/*
 * Limits the quality level to the engine's list of level names and applies it. Accepts is not
 * asked in ApplyValue; it guards values read back from the store.
 */
#include "app/settings/GraphicsSetting.h"

#include "platform/core/QualitySettings.h"

namespace Utilities::Preferences {

bool GraphicsSetting::Accepts(const int& v) const {
    return v >= 0 && v < static_cast<int>(engine::QualitySettings::Names().size());
}

void GraphicsSetting::ApplyValue(const PreferenceValue& value) {
    const int* v = std::get_if<int>(&value);
    if (!v) return;
    // Read before the change, because listeners also get the level being left.
    const int previous = engine::QualitySettings::GetQualityLevel();
    engine::QualitySettings::SetQualityLevel(*v);
    OnQualityChange.Invoke(previous, *v);
}

}  // namespace Utilities::Preferences
