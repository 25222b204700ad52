#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::services {

// The scripts of the service stand-ins: JSON objects in the folder "services" of the data folder
// ("services/sign-in.json", ...), so a test or a person can make a service answer as it would fail.
class ServiceScript {
public:
    // The path of the script `fileName` in the current data folder.
    static std::string PathOf(std::string_view fileName);
    // The script's object; nothing when there is no such file. A file that is not a JSON object is
    // logged as an error naming it and counts as absent (a broken script never stops the game).
    static std::optional<nlohmann::json> Read(std::string_view fileName);
    // The whole number under `key` (`fallback` when absent); throws std::invalid_argument otherwise.
    static int Int(const nlohmann::json& script, const char* key, int fallback);
    static std::string Text(const nlohmann::json& script, const char* key, std::string fallback);
};

}  // namespace engine::services
