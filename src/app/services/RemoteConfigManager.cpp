/*
 * Starts the fetch of the remote configuration and passes its answer on to whoever waits for it.
 * Initialize hooks HandleAnswer to the service before it starts the fetch; HandleAnswer keeps the
 * answer in the shared static state and raises both events. GetConfig serves callers from that
 * state, or waits on OnConfigResponse. GetString goes past the kept answer and asks the service
 * directly.
 */
#include "app/services/RemoteConfigManager.h"

#include <memory>

#include "app/services/ServiceSettings.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"

using engine::services::RemoteConfig;

void RemoteConfigManager::Initialize(std::function<void()> callback) {
    HasConfigData = false;
    if (callback) OnInitialized.Subscribe(std::move(callback));
    auto& service = RemoteConfig::Instance();
    // One answer handler, however often the fetch is started.
    service.FetchCompleted.Unsubscribe(fetchSubscription_);
    fetchSubscription_ = service.FetchCompleted.Subscribe(&RemoteConfigManager::HandleAnswer);
    try {
        service.SetEnvironmentId(ServiceSettings::Get().remoteConfigEnvironmentId);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The remote configuration has no environment: ") + e.what());
    }
    service.FetchConfigs(userAttributes, appAttributes);
}

void RemoteConfigManager::HandleAnswer(const ConfigResponse& response) {
    // The flag and the answer are set before the events run, so a listener that calls GetConfig is
    // served at once instead of waiting for another answer.
    HasConfigData = true;
    CurrentConfig = response;
    OnInitialized.Invoke();
    OnConfigResponse.Invoke(response);
}

void RemoteConfigManager::GetConfig(std::function<void(const ConfigResponse&)> callback) {
    if (HasConfigData) {
        if (callback) callback(CurrentConfig);
        return;
    }
    // The handler has to remove its own subscription, which exists only once Subscribe has
    // returned, so both reach it through this shared pointer.
    auto handle = std::make_shared<engine::Subscription>();
    *handle = OnConfigResponse.Subscribe([handle, callback](const ConfigResponse& response) {
        OnConfigResponse.Unsubscribe(*handle);
        if (callback) callback(response);
    });
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& defaultValue) {
    return RemoteConfig::Instance().GetString(key, defaultValue);
}

void RemoteConfigManager::Reset() {
    HasConfigData = false;
    CurrentConfig = {};
    OnConfigResponse.Clear();
    OnInitialized.Clear();
    fetchSubscription_ = {};
}
