/*
 * Offers the languages of the localization tables as a setting and switches the game to the chosen
 * one. The list is read on first use and kept, so languages added later don't appear in it.
 */
#include "app/settings/LanguageSettings.h"

#include <algorithm>

#include "platform/localization/Localization.h"

namespace Utilities::Preferences {

const std::vector<std::string>& LanguageSettings::Languages() const {
    if (!_languages) _languages = engine::Localization::Languages();
    return *_languages;
}

std::string LanguageSettings::DefaultValue() const {
    return Languages().empty() ? std::string() : Languages().front();
}

bool LanguageSettings::Accepts(const std::string& v) const {
    // Empty means "not chosen yet"; ApplyValue fills it in.
    return v.empty() || std::find(Languages().begin(), Languages().end(), v) != Languages().end();
}

void LanguageSettings::ApplyValue(const PreferenceValue& value) {
    const std::string* v = std::get_if<std::string>(&value);
    // A value that isn't text is handled like an empty one.
    std::string language = v ? *v : std::string();
    if (language.empty()) {
        language = DefaultValue();
        if (language.empty()) return;
        // Storing raises onChangeValue, so after ApplyWhenChanged this method runs again inside
        // the call; the name is filled in by then, so it goes no deeper.
        SetValue(language);
    }
    engine::Localization::SetLanguage(language);
}

}  // namespace Utilities::Preferences
