/*
 * Fills the language and control-type dropdowns with their options and ties each one to its stored
 * preference. The first tick fetches the shared preference values and hands one setting to each
 * dropdown. Both go through Bind, which differs between them only in where the options come from.
 */
#include "app/settings/screens/GeneralSettings.h"

#include "app/settings/PreferencesManager.h"
#include "platform/ui/widgets/LocalizedDropdown.h"

namespace Utilities::Preferences::Settings {

namespace {
template <class Setting, class Options>
void Bind(DropdownPreferencesSetterString& dropdown, Setting& setting, const Options& options,
          engine::Component& screen) {
    // The options go in before dropdown.Init, so the list is complete when the setting is tied to
    // it; without a localized widget the binding still goes ahead.
    if (engine::LocalizedDropdown* localized = dropdown.localization.Get()) {
        localized->ClearOptions();
        for (const std::string& option : options)
            localized->AddOption(option);
    }
    dropdown.Init(setting);
    setting.Init();
    setting.ApplyWhenChanged(screen);
}
}  // namespace

void GeneralSettings::LanguageDropdown::Init(LanguageSettings& setting, engine::Component& screen) {
    preferences = &setting;
    Bind(dropdown, setting, setting.Languages(), screen);
}

void GeneralSettings::TouchControlTypeDropdown::Init(ControlSettings& setting, engine::Component& screen) {
    preferences = &setting;
    Bind(dropdown, setting, setting.types, screen);
}

void GeneralSettings::OnFirstTick() {
    PreferencesVars* values = PreferencesManager::Values();
    if (!values) return;
    language.Init(values->language, *this);
    controls.Init(values->controls, *this);
}

}  // namespace Utilities::Preferences::Settings
