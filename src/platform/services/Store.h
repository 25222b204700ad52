#pragma once
#include <memory>

#include "platform/services/IStore.h"

namespace engine::services {

// The holder of the running game's app store: the local stand-in unless another was set.
class Store {
public:
    // Made on first use: a LocalStore with the shipped products, scripted by "services/store.json" of
    // the data folder.
    static IStore& Instance();
    static std::shared_ptr<IStore> Shared();
    static void SetInstance(std::shared_ptr<IStore> instance);
};

}  // namespace engine::services
