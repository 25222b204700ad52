/*
 * Creates and starts the games service first and the ad network second, logging a missing ad
 * application id without stopping the start.
 */
#include "app/startup/ServicesInitializer.h"

#include "app/services/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/services/PlayGames.h"
#include "platform/services/RewardedAds.h"

void ServicesInitializer::PlayService::Initialize(Action callback, Action) {
    // The flag belongs to this object, so a newly made PlayService fetches the shared client
    // again.
    if (initialized_) return;
    initialized_ = true;
    // The client with saved games on; it is the platform's games front from now on.
    Platform = engine::services::PlayGames::Shared();
    if (callback) callback();
}

void ServicesInitializer::GoogleAdsService::Initialize(Action callback, Action) {
    // The callback is captured by copy because the network may answer after this method has
    // returned.
    engine::services::RewardedAds::Instance().Initialize([callback] {
        if (callback) callback();
    });
}

void ServicesInitializer::Initialize() {
    playSDK = std::make_unique<PlayService>();
    playSDK->Initialize();
    googleAds = std::make_unique<GoogleAdsService>();
    try {
        googleAds->id = AdsManager::AppId();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The ad network has no application id: ") + e.what());
    }
    googleAds->Initialize();
}
