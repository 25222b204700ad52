#pragma once
#include <memory>

#include "platform/services/IRewardedAds.h"

namespace engine::services {

// The holder of the running game's ad network: the local stand-in unless another was set.
class RewardedAds {
public:
    // Made on first use: a LocalRewardedAds scripted by "services/ads.json" of the data folder.
    static IRewardedAds& Instance();
    static std::shared_ptr<IRewardedAds> Shared();
    static void SetInstance(std::shared_ptr<IRewardedAds> instance);
};

}  // namespace engine::services
