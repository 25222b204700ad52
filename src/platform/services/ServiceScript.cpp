#include "platform/services/ServiceScript.h"

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace engine::services {

std::string ServiceScript::PathOf(std::string_view fileName) {
    return Files::Join(Files::Join(Application::PersistentDataPath(), "services"), fileName);
}

std::optional<nlohmann::json> ServiceScript::Read(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    if (!Files::Exists(path)) return std::nullopt;
    try {
        nlohmann::json j = nlohmann::json::parse(Files::ReadAll(path));
        // Valid JSON such as [1, 2] passes the parser; throwing here sends it down the same
        // log-and-ignore path as a syntax error.
        if (!j.is_object()) throw std::invalid_argument("not a JSON object");
        return j;
    } catch (const std::exception& e) {
        Log::Error("The service script " + path + " is not used: " + e.what());
        return std::nullopt;
    }
}

int ServiceScript::Int(const nlohmann::json& script, const char* key, int fallback) {
    auto it = script.find(key);
    if (it == script.end()) return fallback;
    // Only an absent key gets the fallback: 3 is returned, while 3.0 or "3" throws.
    if (!it->is_number_integer())
        throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
    return it->get<int>();
}

std::string ServiceScript::Text(const nlohmann::json& script, const char* key, std::string fallback) {
    auto it = script.find(key);
    if (it == script.end()) return fallback;
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace engine::services
