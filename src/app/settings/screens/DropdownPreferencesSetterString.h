#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace engine {
class Dropdown;
class LocalizedDropdown;
}  // namespace engine

namespace Utilities::Preferences {

template <class T>
class TypedPreferences;

// Binds a dropdown to a text preference, storing the chosen option's text id (Id) or its shown text
// (LocalizedValue).
struct DropdownPreferencesSetterString {
    enum class SaveType { Id = 0, LocalizedValue = 1 };
    TypedPreferences<std::string>* preferences = nullptr;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::LocalizedDropdown> localization;
    SaveType save = SaveType::Id;

    void Init(TypedPreferences<std::string>& preference);
    // What the option at that index stores.
    std::string OptionValue(int index) const;
};

}  // namespace Utilities::Preferences
