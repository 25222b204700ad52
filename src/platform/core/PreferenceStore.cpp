#include "platform/core/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

struct Store {
    std::string loadedFrom;
    nlohmann::json values = nlohmann::json::object();
};

std::string FilePath() {
    return Files::Join(Application::PersistentDataPath(), "preferences.json");
}

// The values of the current data folder.
nlohmann::json& Values() {
    static Store store;
    const std::string path = FilePath();
    if (store.loadedFrom != path) {
        store.loadedFrom = path;
        store.values = nlohmann::json::object();
        if (Files::Exists(path)) {
            try {
                auto j = nlohmann::json::parse(Files::ReadAll(path));
                if (j.is_object()) store.values = std::move(j);
            } catch (const std::exception& e) {
                Log::Warning(std::string("The preferences are not read: ") + e.what());
            }
        }
    }
    return store.values;
}

void Put(std::string_view key, nlohmann::json value) {
    nlohmann::json next = Values();
    next[std::string(key)] = std::move(value);
    Files::CreateDirectories(Application::PersistentDataPath());
    Files::WriteAtomic(FilePath(), next.dump());
    Values() = std::move(next);
}

template <class T>
T Get(std::string_view key, T fallback, bool (nlohmann::json::*is)() const noexcept) {
    const nlohmann::json& values = Values();
    auto it = values.find(std::string(key));
    if (it == values.end() || !((*it).*is)()) return fallback;
    return it->get<T>();
}

}  // namespace

bool PreferenceStore::HasKey(std::string_view key) {
    return Values().contains(std::string(key));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback), &nlohmann::json::is_string);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback, &nlohmann::json::is_number_integer);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback, &nlohmann::json::is_number);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}
void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    nlohmann::json next = Values();
    next.erase(std::string(key));
    Files::WriteAtomic(FilePath(), next.dump());
    Values() = std::move(next);
}

}  // namespace engine
