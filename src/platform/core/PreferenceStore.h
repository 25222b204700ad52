#pragma once
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store: numbers and texts by key, kept in the file "preferences.json" of the
// per-user data folder. Every change is written at once (atomically); the file is read again when the
// data folder changes. An unreadable file counts as empty, and is replaced at the next change.
class PreferenceStore {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    // Throw FileError when the file cannot be written (the value is then not kept).
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
};

}  // namespace engine
