/*
 * Shows a stored text as the matching dropdown option and stores the option the player picks.
 * OptionValue translates an index into the stored text for both directions, so what is written can
 * be found again on the next Init.
 */
#include "app/settings/screens/DropdownPreferencesSetterString.h"

#include "app/settings/TypedPreferences.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/LocalizedDropdown.h"

namespace Utilities::Preferences {

std::string DropdownPreferencesSetterString::OptionValue(int index) const {
    if (index < 0) return {};
    const auto i = static_cast<size_t>(index);
    if (save == SaveType::Id) {
        // An index past the list of ids gives an empty text, which the listener in Init doesn't
        // store.
        if (!localization || i >= localization->OptionIds().size()) return {};
        return localization->OptionIds()[i];
    }
    if (!dropdown || i >= dropdown->options.size()) return {};
    return dropdown->options[i].text;
}

void DropdownPreferencesSetterString::Init(TypedPreferences<std::string>& preference) {
    preferences = &preference;
    if (!dropdown) return;
    const std::string stored = preference.Value();
    const int count = static_cast<int>(dropdown->options.size());
    for (int i = 0; i < count; ++i) {
        if (OptionValue(i) == stored) {
            // Set without notifying, because showing the stored choice is not a new one. If no
            // option matches, the dropdown keeps its current entry and nothing is stored.
            dropdown->SetValueWithoutNotify(i);
            break;
        }
    }
    TypedPreferences<std::string>* p = &preference;
    // The listener works on its own copy, so it doesn't depend on this struct staying in place;
    // the preference is held by pointer and must outlive the listener.
    DropdownPreferencesSetterString self = *this;
    dropdown->onValueChanged.AddListener([p, self](int index) {
        const std::string value = self.OptionValue(index);
        if (!value.empty()) p->SetValue(value);
    });
}

}  // namespace Utilities::Preferences
