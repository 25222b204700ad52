#pragma once
#include <functional>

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
};

}  // namespace engine::services
