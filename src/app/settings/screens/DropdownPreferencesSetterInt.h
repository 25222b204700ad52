#pragma once
#include "platform/core/Ref.h"

namespace engine {
class Dropdown;
class LocalizedDropdown;
}  // namespace engine

namespace Utilities::Preferences {

template <class T>
class TypedPreferences;

// Binds a dropdown to an int preference: the chosen index is the stored value.
struct DropdownPreferencesSetterInt {
    TypedPreferences<int>* preferences = nullptr;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::LocalizedDropdown> localization;

    void Init(TypedPreferences<int>& preference);
};

}  // namespace Utilities::Preferences
