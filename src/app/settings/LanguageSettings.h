#pragma once
#include <optional>
#include <vector>

#include "app/settings/TypedPreferences.h"

namespace Utilities::Preferences {

// The language of every text, by its name; the first language of the tables by default.
class LanguageSettings : public StringPreferences {
public:
    // The names of the languages the tables carry, read once.
    const std::vector<std::string>& Languages() const;
    std::string DefaultValue() const override;
    bool Accepts(const std::string& v) const override;
    // An empty value stores the first language and applies it.
    void ApplyValue(const PreferenceValue& value) override;

private:
    mutable std::optional<std::vector<std::string>> _languages;
};

}  // namespace Utilities::Preferences
