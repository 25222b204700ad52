/*
 * Plays the part of one rewarded ad, moving it from unloaded to loading, loaded and shown. LoadAd
 * and Show ask the network for a scripted failure during the call, while listeners hear the result
 * from a posted step. Those steps and the overlay callbacks hold weak pointers, so an ad destroyed
 * in the meantime raises no events.
 */
#include "platform/services/LocalRewardedAd.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/RewardedAdOverlay.h"

namespace engine::services {

using Operation = LocalRewardedAds::Outcome::Operation;

void LocalRewardedAd::LoadAd() {
    auto network = network_.lock();
    // A load that is already running or finished is left alone, and the repeated call raises no
    // event of its own.
    if (!network || loading_ || loaded_) return;
    loading_ = true;
    std::optional<std::string> failure = network->TakeFailure(Operation::Load, unitId_);
    std::weak_ptr<LocalRewardedAd> weak = weak_from_this();
    Engine::Post(
        [weak, failure] {
            auto self = weak.lock();
            if (!self) return;
            self->loading_ = false;
            if (failure) {
                Log::Info("Rewarded ad " + self->unitId_ + " failed to load: " + *failure);
                self->OnAdFailedToLoad.Invoke(*failure);
                return;
            }
            self->loaded_ = true;
            self->OnAdLoaded.Invoke();
        },
        network->GetSettings().loadFrames);
}

void LocalRewardedAd::Show() {
    auto network = network_.lock();
    std::weak_ptr<LocalRewardedAd> weak = weak_from_this();
    auto later = [weak](std::function<void(LocalRewardedAd&)> step) {
        Engine::Post([weak, step = std::move(step)] {
            if (auto self = weak.lock()) step(*self);
        });
    };
    std::optional<std::string> failure;
    // An ad that is not ready fails before the network is asked, so it uses up no scripted show
    // failure.
    if (!network || !loaded_ || overlay_) {
        failure = "The ad is not ready";
    } else {
        failure = network->TakeFailure(Operation::Show, unitId_);
    }
    if (failure) {
        // A scripted failure returns before loaded_ is cleared, so the same ad can be shown again
        // without another load.
        later([failure](LocalRewardedAd& self) { self.OnAdFailedToShow.Invoke(*failure); });
        return;
    }
    loaded_ = false;  // one showing per load
    network->CountShown();
    const auto& settings = network->GetSettings();
    overlay_ = RewardedAdOverlay::Open(
        settings.seconds, settings.headlessFrames,
        [weak] {
            if (auto self = weak.lock()) self->OnUserEarnedReward.Invoke();
        },
        [weak] {
            if (auto self = weak.lock()) self->OnAdClosed.Invoke();
        });
    later([](LocalRewardedAd& self) { self.OnAdOpening.Invoke(); });
}

}  // namespace engine::services
