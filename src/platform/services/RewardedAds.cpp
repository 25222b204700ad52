#include "platform/services/RewardedAds.h"

#include "platform/core/Log.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/ServiceHolder.h"
#include "platform/services/ServiceScript.h"

namespace engine::services {

namespace {
std::shared_ptr<IRewardedAds> MakeDefault() {
    auto local = std::make_shared<LocalRewardedAds>();
    if (auto script = ServiceScript::Read("ads.json")) {
        try {
            local->Configure(*script);
        } catch (const std::exception& e) {
            Log::Error(std::string("The ads script is not used: ") + e.what());
        }
    }
    return local;
}
}  // namespace

IRewardedAds& RewardedAds::Instance() {
    return *Shared();
}
std::shared_ptr<IRewardedAds> RewardedAds::Shared() {
    return ServiceHolder<IRewardedAds>::Shared(&MakeDefault);
}
void RewardedAds::SetInstance(std::shared_ptr<IRewardedAds> instance) {
    ServiceHolder<IRewardedAds>::Set(std::move(instance));
}

}  // namespace engine::services
