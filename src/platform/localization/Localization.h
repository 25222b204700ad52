#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

// The translations of the player-facing texts. Texts are found by dotted lower-case ids
// ("loading.data") in the current language's table. Tables are JSON files in the resources folder
// "Localization/" ({"language": "English", "texts": {"loading.data": "Loading data", ...}}), read on
// first use; the first table is the language at start.
//
// Tokens are global: a translation's "{NAME}" is replaced by the value of the token NAME when one is set
// (names are upper case: "ACHIEVEMENT_AMOUNT"); other braces stay as they are.
class Localization {
public:
    static const std::vector<std::string>& Languages();
    static const std::string& CurrentLanguage();
    // Switches every text to that language and raises OnLanguageChanged; false for an unknown language.
    static bool SetLanguage(const std::string& language);
    static Event<const std::string&>& OnLanguageChanged();

    static bool HasTranslation(std::string_view id);
    // The translation with the tokens put in; the id itself when there is none.
    static std::string Get(std::string_view id);
    // The same with `fallback` when there is none.
    static std::string Get(std::string_view id, std::string_view fallback);
    static std::optional<std::string> TryGet(std::string_view id);
    // The translation as the table has it, tokens left in.
    static std::optional<std::string> GetRaw(std::string_view id);

    // Sets a token, creating it when missing.
    static void SetToken(const std::string& name, std::string value);
    static std::optional<std::string> GetToken(const std::string& name);
    static std::string ApplyTokens(std::string_view text);

    // Adds or replaces a language's table (tests, tools); loads the shipped tables first.
    static void AddLanguage(const std::string& language,
                            std::map<std::string, std::string, std::less<>> texts);
    // Forgets tables, tokens and the current language; the tables are read again on next use.
    static void Reset();
};

}  // namespace engine
