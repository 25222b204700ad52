#pragma once
#include <functional>
#include <string>

#include "platform/services/SignInTypes.h"

namespace engine::services {

// The games service's client: sign-in and the signed-in player. Answers arrive later on the main thread.
class IPlayGamesClient {
public:
    using AuthenticateCallback = std::function<void(SignInStatus)>;
    virtual ~IPlayGamesClient() = default;

    virtual void Authenticate(SignInInteractivity interactivity, AuthenticateCallback callback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player; empty members when nobody is.
    virtual LocalPlayer LocalUser() const = 0;
    // Reports how far the signed-in player is with an achievement (0 to 100); the callback (may be
    // empty) says whether the service took it. A client without achievements takes nothing.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> callback) {
        (void)achievementId;
        (void)percent;
        if (callback) callback(false);
    }
};

}  // namespace engine::services
