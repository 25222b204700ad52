#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace engine::services {

// One rewarded video of the ad network for one unit id. Events arrive on the main thread, later than
// the call that causes them.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // the network's message
    Event<> OnAdOpening;
    Event<const std::string&> OnAdFailedToShow;
    Event<> OnUserEarnedReward;
    Event<> OnAdClosed;

    // Loads with a default request (no keywords or targeting).
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The ad network's SDK.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    // Starts the SDK; `onInitialized` runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

}  // namespace engine::services
