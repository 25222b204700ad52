#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store: numbers and texts by key, kept in the file "preferences.json" of the
// per-user data folder. Every change is written at once (atomically); the file is read again when the
// data folder changes. A file that cannot be read keeps its values that can still be made out (a file
// cut short keeps the members before the cut) and is renamed aside, with a warning, before the first
// change is written, so nothing in it is lost.
class PreferenceStore {
public:
    using ErrorCallback = std::function<void()>;

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    // A change that cannot be written (a read-only data folder, a folder in the file's place, a data
    // folder that is a file) is not kept: it is logged as an error naming the path, `onError` is called
    // and false returned. Nothing is thrown.
    static bool SetString(std::string_view key, std::string_view value, const ErrorCallback& onError = {});
    static bool SetInt(std::string_view key, int value, const ErrorCallback& onError = {});
    static bool SetFloat(std::string_view key, float value, const ErrorCallback& onError = {});
    static bool DeleteKey(std::string_view key, const ErrorCallback& onError = {});
};

}  // namespace engine
