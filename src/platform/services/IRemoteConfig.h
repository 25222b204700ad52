#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"

namespace engine::services {

// Where the values of a fetch answer came from, and how the request went.
enum class ConfigOrigin : int { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus : int { None = 0, Failed = 1, Success = 2, Pending = 3 };

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::None;
};

std::string ToString(ConfigOrigin origin);
std::string ToString(ConfigRequestStatus status);

// The remote configuration service: text values by key, fetched once; the answer arrives later on the
// main thread through FetchCompleted.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    Event<const ConfigResponse&> FetchCompleted;

    virtual void SetEnvironmentId(const std::string& environmentId) = 0;
    virtual void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) = 0;
    // The value the service holds for `key`, or `defaultValue`.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace engine::services
