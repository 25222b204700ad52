#include "platform/services/RemoteConfig.h"

#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/ServiceHolder.h"

namespace engine::services {

namespace {
std::shared_ptr<IRemoteConfig> MakeDefault() {
    return std::make_shared<LocalRemoteConfig>();
}
}  // namespace

IRemoteConfig& RemoteConfig::Instance() {
    return *Shared();
}
std::shared_ptr<IRemoteConfig> RemoteConfig::Shared() {
    return ServiceHolder<IRemoteConfig>::Shared(&MakeDefault);
}
void RemoteConfig::SetInstance(std::shared_ptr<IRemoteConfig> instance) {
    ServiceHolder<IRemoteConfig>::Set(std::move(instance));
}

}  // namespace engine::services
