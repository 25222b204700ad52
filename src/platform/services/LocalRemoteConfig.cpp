/*
 * Answers configuration fetches from a local script or, when that gives no usable values, from the
 * shipped defaults, and turns the two configuration enums into text. FetchConfigs settles origin,
 * status and values during the call, then posts them to a later frame, where they replace values_
 * before FetchCompleted is raised. GetString reads values_ alone, so before the first answer it
 * gives back the caller's own default.
 */
#include "platform/services/LocalRemoteConfig.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/EnumNames.h"
#include "platform/services/RemoteConfigDefaults.h"
#include "platform/services/ServiceScript.h"

namespace engine::services {

namespace {
constexpr EnumNames<ConfigOrigin, 3> kOrigins = {
    {{ConfigOrigin::Default, "Default"}, {ConfigOrigin::Cached, "Cached"}, {ConfigOrigin::Remote, "Remote"}}};
constexpr EnumNames<ConfigRequestStatus, 4> kStatuses = {{{ConfigRequestStatus::None, "None"},
                                                          {ConfigRequestStatus::Failed, "Failed"},
                                                          {ConfigRequestStatus::Success, "Success"},
                                                          {ConfigRequestStatus::Pending, "Pending"}}};
}  // namespace

std::string ToString(ConfigOrigin origin) {
    return NameOf(kOrigins, origin);
}
std::string ToString(ConfigRequestStatus status) {
    return NameOf(kStatuses, status);
}

void RemoteConfigDefaults::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    AssetTypes::Register<RemoteConfigDefaults>("RemoteConfigDefaults");
}

// A failed load is no error for the caller: it is logged and gives an empty map, which leaves
// GetString with nothing but its default argument.
std::map<std::string, std::string> LocalRemoteConfig::ShippedDefaults() {
    try {
        return AssetDatabase::Load<RemoteConfigDefaults>(RemoteConfigDefaults::AssetPath)->values;
    } catch (const std::exception& e) {
        Log::Warning(std::string("No shipped remote configuration: ") + e.what());
        return {};
    }
}

// Both attribute arguments are ignored, so the answer depends only on the script and the shipped
// asset.
void LocalRemoteConfig::FetchConfigs(const nlohmann::json&, const nlohmann::json&) {
    ++fetches_;
    ConfigResponse response{ConfigOrigin::Default, ConfigRequestStatus::Success};
    std::map<std::string, std::string> values;
    int frames = 1;
    bool remote = false;
    if (auto script = ServiceScript::Read("remote-config.json")) {
        try {
            // A scripted count of 0 or less becomes 1, so the answer is still posted at least one
            // frame ahead.
            frames = std::max(1, ServiceScript::Int(*script, "answerFrames", 1));
            if (ServiceScript::Text(*script, "status", "success") == "failed") {
                response.status = ConfigRequestStatus::Failed;
            } else if (auto it = script->find("values"); it != script->end()) {
                for (const auto& [key, value] : it->items()) {
                    if (!value.is_string())
                        throw std::invalid_argument("the value of \"" + key + "\" is not a text");
                    values[key] = value.get<std::string>();
                }
                remote = true;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("The remote configuration script is not used: ") + e.what());
            // Entries copied before the bad one are dropped too: the scripted values are used
            // whole or not at all. The answer then has origin Default with status Success.
            values.clear();
            remote = false;
        }
    }
    if (remote) {
        response.origin = ConfigOrigin::Remote;
    } else {
        values = ShippedDefaults();
    }
    std::weak_ptr<LocalRemoteConfig> weak = weak_from_this();
    Engine::Post(
        [weak, response, values = std::move(values)] {
            auto self = weak.lock();
            if (!self) return;
            // The whole map is replaced, so a key missing from this answer is gone even if an
            // earlier one had it. This comes before the event so that listeners already read the
            // new values.
            self->values_ = values;
            Log::Info("Remote configuration answered: origin " + ToString(response.origin) + ", status " +
                      ToString(response.status));
            self->FetchCompleted.Invoke(response);
        },
        frames);
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace engine::services
