#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/IRewardedAds.h"

// One rewarded-video placement: loads an ad, shows it, and loads a fresh one after every showing.
// Callbacks belong to one request: the reward runs at most once, a failure or the close ends the
// request, and nothing of an earlier request ever runs for a later showing.
class RewardAdBase {
public:
    using Action = std::function<void()>;

    explicit RewardAdBase(std::string adId) : adId(std::move(adId)) {}
    virtual ~RewardAdBase() = default;
    RewardAdBase(const RewardAdBase&) = delete;
    RewardAdBase& operator=(const RewardAdBase&) = delete;

    std::string adId;
    engine::Event<> OnReward;
    engine::Event<> OnLoaded;
    engine::Event<> OnOpen;
    engine::Event<> OnClose;
    engine::Event<> OnFail;

    // Creates and loads a fresh ad for `adId` (the previous one is dropped).
    void Initialize();
    void Show(Action onReward, Action onFail, Action onClose);
    bool IsLoaded() const { return ad_ && ad_->IsLoaded(); }
    engine::services::IRewardedAd* CurrentAd() const { return ad_.get(); }

private:
    std::shared_ptr<engine::services::IRewardedAd> ad_;
    // The ad replaced while one of its own events runs stays alive until the next replacement.
    std::shared_ptr<engine::services::IRewardedAd> retired_;
};

// The AdMob placement.
class RewardAdAdMob : public RewardAdBase {
public:
    using RewardAdBase::RewardAdBase;
};
