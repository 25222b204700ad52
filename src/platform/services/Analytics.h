#pragma once
#include <memory>

#include "platform/services/IAnalytics.h"

namespace engine::services {

// The holder of the running game's analytics service: the local stand-in unless another was set.
class Analytics {
public:
    static IAnalytics& Instance();
    static std::shared_ptr<IAnalytics> Shared();
    static void SetInstance(std::shared_ptr<IAnalytics> instance);
};

}  // namespace engine::services
