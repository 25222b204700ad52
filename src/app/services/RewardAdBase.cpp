/*
 * Forwards the events of one rewarded ad as the placement's own and ties the callbacks of a Show
 * call to them. Initialize replaces the ad, hooks its events and starts loading; it runs again
 * whenever an ad closes. Show subscribes handlers that share one request record, then plays the ad
 * if it is loaded.
 */
#include "app/services/RewardAdBase.h"

#include "platform/services/Analytics.h"
#include "platform/services/RewardedAds.h"

using namespace engine::services;

void RewardAdBase::Initialize() {
    retired_ = std::move(ad_);
    ad_ = RewardedAds::Instance().CreateRewardedAd(adId);
    ad_->OnAdLoaded.Subscribe([this] { OnLoaded.Invoke(); });
    ad_->OnAdFailedToLoad.Subscribe([this](const std::string&) { OnFail.Invoke(); });
    ad_->OnAdOpening.Subscribe([this] { OnOpen.Invoke(); });
    ad_->OnAdFailedToShow.Subscribe([this](const std::string&) { OnFail.Invoke(); });
    ad_->OnUserEarnedReward.Subscribe([this] {
        Analytics::Instance().NewAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "admob", adId);
        OnReward.Invoke();
    });
    ad_->OnAdClosed.Subscribe([this] {
        Initialize();  // a fresh ad for the next showing
        OnClose.Invoke();
    });
    ad_->LoadAd();
}

void RewardAdBase::Show(Action onReward, Action onFail, Action onClose) {
    struct Request {
        engine::Subscription reward, fail, close;
    };
    auto request = std::make_shared<Request>();
    auto end = [this, request] {
        OnReward.Unsubscribe(request->reward);
        OnFail.Unsubscribe(request->fail);
        OnClose.Unsubscribe(request->close);
    };
    // The reward removes only its own handler: the close is still to come, and it ends the
    // request.
    request->reward = OnReward.Subscribe([this, request, onReward] {
        OnReward.Unsubscribe(request->reward);  // at most once
        if (onReward) onReward();
    });
    request->fail = OnFail.Subscribe([end, onFail] {
        end();
        if (onFail) onFail();
    });
    request->close = OnClose.Subscribe([end, onClose] {
        end();
        if (onClose) onClose();
    });
    if (IsLoaded()) {
        ad_->Show();
        return;
    }
    // With no ad ready, a new load starts and the failure is raised right here, so the handler
    // subscribed above ends the request and runs onFail without waiting for the load.
    Initialize();
    OnFail.Invoke();
}
