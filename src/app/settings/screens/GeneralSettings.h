#pragma once
#include "app/settings/screens/DropdownPreferencesSetterString.h"
#include "platform/core/Component.h"

namespace Utilities::Preferences {
class ControlSettings;
class LanguageSettings;
}  // namespace Utilities::Preferences

namespace Utilities::Preferences::Settings {

// The general screen: language and control-mode dropdowns (a change stores and applies at once).
class GeneralSettings : public engine::Component {
public:
    struct LanguageDropdown {
        LanguageSettings* preferences = nullptr;
        DropdownPreferencesSetterString dropdown;
        void Init(LanguageSettings& setting, engine::Component& screen);
    };
    struct TouchControlTypeDropdown {
        ControlSettings* preferences = nullptr;
        DropdownPreferencesSetterString dropdown;
        void Init(ControlSettings& setting, engine::Component& screen);
    };
    LanguageDropdown language;
    TouchControlTypeDropdown controls;

    void OnFirstTick() override;
};

}  // namespace Utilities::Preferences::Settings
