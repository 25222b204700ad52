/*
 * Reads translation tables from JSON on first need and answers lookups from the current one. Get
 * rests on TryGet, which takes the raw text from GetRaw and passes it through ApplyTokens. All of
 * it shares one State, in which tables and languages run in parallel and current indexes both, so
 * the two vectors must grow and be cleared together.
 */
#include "platform/localization/Localization.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
struct Table {
    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
};

struct State {
    bool loaded = false;
    std::vector<Table> tables;
    std::vector<std::string> languages;
    size_t current = 0;
    std::map<std::string, std::string, std::less<>> tokens;
    Event<const std::string&> changed;
};

State& S() {
    static State state;
    // A static's initialiser runs once, so the reset step is registered a single time, on the
    // first use of the state.
    static const bool resets = (Engine::AddResetStep([] { Localization::Reset(); }), true);
    (void)resets;
    return state;
}

// A table for a known language replaces the old one in its slot, so current and the languages list
// stay right. The texts are not merged: ids found only in the old table are gone.
void Add(Table table) {
    auto& s = S();
    auto it = std::find_if(s.tables.begin(), s.tables.end(),
                           [&](const Table& t) { return t.language == table.language; });
    if (it != s.tables.end()) {
        *it = std::move(table);
        return;
    }
    // The name is copied before the table is moved from on the next line.
    s.languages.push_back(table.language);
    s.tables.push_back(std::move(table));
}

void Load() {
    auto& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing folder or a bad file is not tried again at each lookup,
    // only after Reset.
    s.loaded = true;
    const std::string folder = Files::Join(Application::ResourcesPath(), "Localization");
    if (!Files::IsDirectory(folder)) {
        Log::Warning("No localisation tables in " + folder);
        return;
    }
    // The order of this list decides which table lands at index 0, the language at start.
    for (const std::string& path : Files::List(folder, false, ".json")) {
        // Caught per file, so one bad table does not stop the others. at and get throw on a
        // missing key or a wrong type, and Add comes last, so a half-read table is not stored.
        try {
            const auto json = nlohmann::json::parse(Files::ReadAll(path));
            Table table;
            table.language = json.at("language").get<std::string>();
            for (const auto& [id, text] : json.at("texts").items())
                table.texts[id] = text.get<std::string>();
            Add(std::move(table));
        } catch (const std::exception& e) {
            Log::Error("Localisation table " + path + " could not be read: " + e.what());
        }
    }
}

const Table* Current() {
    Load();
    auto& s = S();
    // Null when there are no tables. The pointer goes into s.tables, so do not keep it across Add
    // or Reset, which can move or destroy the table.
    return s.current < s.tables.size() ? &s.tables[s.current] : nullptr;
}
}  // namespace

const std::vector<std::string>& Localization::Languages() {
    Load();
    return S().languages;
}

const std::string& Localization::CurrentLanguage() {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const Table* t = Current();
    return t ? t->language : none;
}

bool Localization::SetLanguage(const std::string& language) {
    Load();
    auto& s = S();
    auto it = std::find(s.languages.begin(), s.languages.end(), language);
    if (it == s.languages.end()) {
        Log::Warning("Unknown language '" + language + "'");
        return false;
    }
    // The position in languages is also the position in tables.
    s.current = static_cast<size_t>(it - s.languages.begin());
    // Raised after current is set, so listeners already read the new texts. It is raised even if
    // the language was the current one.
    s.changed.Invoke(language);
    return true;
}

Event<const std::string&>& Localization::OnLanguageChanged() {
    return S().changed;
}

std::optional<std::string> Localization::GetRaw(std::string_view id) {
    const Table* t = Current();
    if (!t) return std::nullopt;
    auto it = t->texts.find(id);
    if (it == t->texts.end()) return std::nullopt;
    return it->second;
}

bool Localization::HasTranslation(std::string_view id) {
    return GetRaw(id).has_value();
}

std::optional<std::string> Localization::TryGet(std::string_view id) {
    auto raw = GetRaw(id);
    if (!raw) return std::nullopt;
    return ApplyTokens(*raw);
}

std::string Localization::Get(std::string_view id) {
    return Get(id, id);
}

std::string Localization::Get(std::string_view id, std::string_view fallback) {
    auto text = TryGet(id);
    // The fallback is returned as given; tokens in it are not replaced.
    return text ? std::move(*text) : std::string(fallback);
}

void Localization::SetToken(const std::string& name, std::string value) {
    S().tokens[name] = std::move(value);
}

std::optional<std::string> Localization::GetToken(const std::string& name) {
    auto it = S().tokens.find(name);
    if (it == S().tokens.end()) return std::nullopt;
    return it->second;
}

// Copies the text up to each brace pair and looks up what stands between. Values are appended
// without being scanned again, so a token whose value holds its own name cannot loop.
std::string Localization::ApplyTokens(std::string_view text) {
    const auto& tokens = S().tokens;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        // With no further complete pair, the rest is copied unchanged after the loop.
        if (open == std::string_view::npos) break;
        const size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        auto it = tokens.find(text.substr(open + 1, close - open - 1));
        if (it != tokens.end()) {
            out += it->second;
            i = close + 1;
        } else {
            out += '{';
            // Resumes just after the brace, not after the closing one, so a token further in is
            // still found. With N set to 5, "a{{N}" first fails on "{N", then matches "N" and
            // gives "a{5".
            i = open + 1;
        }
    }
    out.append(text.substr(i));
    return out;
}

void Localization::AddLanguage(const std::string& language,
                               std::map<std::string, std::string, std::less<>> texts) {
    // Loading first keeps a later lazy load from replacing this table with a shipped one of the
    // same language.
    Load();
    Add({language, std::move(texts)});
}

// Listeners of changed stay subscribed and are not told. The loaded flag must be cleared along
// with the tables, or they would stay empty.
void Localization::Reset() {
    auto& s = S();
    s.loaded = false;
    s.tables.clear();
    s.languages.clear();
    s.current = 0;
    s.tokens.clear();
}

}  // namespace engine
