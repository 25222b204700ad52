#include "app/settings/screens/DropdownPreferencesSetterInt.h"

#include "app/settings/TypedPreferences.h"
#include "platform/ui/widgets/Dropdown.h"

namespace Utilities::Preferences {

void DropdownPreferencesSetterInt::Init(TypedPreferences<int>& preference) {
    preferences = &preference;
    if (!dropdown) return;
    // The preference reads an index the dropdown cannot show as its default (with a warning).
    dropdown->SetValueWithoutNotify(preference.Value());
    TypedPreferences<int>* p = &preference;
    dropdown->onValueChanged.AddListener([p](int index) { p->SetValue(index); });
}

}  // namespace Utilities::Preferences
