#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/IPlayGamesClient.h"

// Starts the outside services the game needs before its first scene: the games service's client and the
// ad network's SDK.
class ServicesInitializer {
public:
    using Action = std::function<void()>;

    class Service {
    public:
        virtual ~Service() = default;
        // `err` is never called: starting a service does not fail here.
        virtual void Initialize(Action callback = {}, Action err = {}) = 0;
    };

    class PlayService : public Service {
    public:
        // The activated games-service client.
        static inline std::shared_ptr<engine::services::IPlayGamesClient> Platform;
        void Initialize(Action callback = {}, Action err = {}) override;

    private:
        bool initialized_ = false;
    };

    class GoogleAdsService : public Service {
    public:
        std::string id;  // the ad network's application id (a setting; the SDK is not given it)
        void Initialize(Action callback = {}, Action err = {}) override;
    };

    std::unique_ptr<PlayService> playSDK;
    std::unique_ptr<GoogleAdsService> googleAds;

    void Initialize();
};
