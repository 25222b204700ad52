#pragma once
#include <memory>

#include "platform/services/IRemoteConfig.h"

namespace engine::services {

// The holder of the running game's remote configuration service: the local stand-in unless another was set.
class RemoteConfig {
public:
    static IRemoteConfig& Instance();
    static std::shared_ptr<IRemoteConfig> Shared();
    static void SetInstance(std::shared_ptr<IRemoteConfig> instance);
};

}  // namespace engine::services
