#pragma once
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/services/IRewardedAds.h"
#include "platform/services/RewardedAdOverlay.h"

namespace engine::services {

class LocalRewardedAds;

// One rewarded video of the local ad network: loaded once, shown once (a shown ad must be loaded again).
class LocalRewardedAd : public IRewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    LocalRewardedAd(std::weak_ptr<LocalRewardedAds> network, std::string unitId)
        : network_(std::move(network)), unitId_(std::move(unitId)) {}

    const std::string& UnitId() const { return unitId_; }
    void LoadAd() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    // The overlay of the showing, while it is up.
    RewardedAdOverlay* Overlay() const { return overlay_.Get(); }

private:
    std::weak_ptr<LocalRewardedAds> network_;
    std::string unitId_;
    bool loading_ = false;
    bool loaded_ = false;
    Ref<RewardedAdOverlay> overlay_;
};

}  // namespace engine::services
