#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"
#include "platform/services/IRemoteConfig.h"

// The front of the remote configuration: one fetch at start-up, text values by key.
class RemoteConfigManager {
public:
    using ConfigResponse = engine::services::ConfigResponse;

    static inline bool HasConfigData = false;
    // The last answer of the service, as it came (a failed fetch counts as data too).
    static inline ConfigResponse CurrentConfig;
    static inline engine::Event<const ConfigResponse&> OnConfigResponse;
    static inline engine::Event<> OnInitialized;
    // Sent with the fetch; both empty.
    static inline const nlohmann::json userAttributes = nlohmann::json::object();
    static inline const nlohmann::json appAttributes = nlohmann::json::object();

    static void Initialize(std::function<void()> callback = {});
    // With the configuration now, or once after the first answer.
    static void GetConfig(std::function<void(const ConfigResponse&)> callback);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    // Forgets the answer and every listener (a new run in tests).
    static void Reset();

private:
    static void HandleAnswer(const ConfigResponse& response);
    static inline engine::Subscription fetchSubscription_;
};
