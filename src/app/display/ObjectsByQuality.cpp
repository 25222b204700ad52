/*
 * Applies the quality level on the first tick and again whenever it changes, through the virtual
 * Set that subclasses replace.
 */
#include "app/display/ObjectsByQuality.h"

#include "app/settings/PreferencesManager.h"
#include "platform/core/QualitySettings.h"

bool ObjectsByQuality::HasFlag() const {
    static constexpr uint8_t kFlags[] = {Low, Medium, High};
    const int level = engine::QualitySettings::GetQualityLevel();
    if (level < 0 || level > 2) return false;
    // Level 1 picks Medium (4): a mask of 12 (Medium and High) matches, a mask of 8 does not.
    return (Level & kFlags[level]) != 0;
}

void ObjectsByQuality::Set() {
    Owner().SetActive(HasFlag());
}

void ObjectsByQuality::OnFirstTick() {
    Set();
    // The subscription goes with this component, also while its object is switched off.
    if (auto* values = Utilities::Preferences::PreferencesManager::Values())
        values->quality.OnQualityChange.Subscribe(*this, [this](int, int) { Set(); });
}
