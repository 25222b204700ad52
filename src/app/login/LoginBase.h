#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "app/login/UserData.h"
#include "platform/core/Event.h"

namespace Quillmoss::Backend::Login {

// The sign-in provider: the current user (an account or the guest), and the events raised after every
// sign-in (the guest's too) and every sign-out of an account, each after the caller's own callback.
class LoginBase {
public:
    using UserPtr = std::shared_ptr<UserData>;
    using UserCallback = std::function<void(UserPtr)>;
    using LogoutCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::exception&)>;

    LoginBase();
    virtual ~LoginBase() = default;

    UserPtr CurrentUser;
    engine::Event<UserPtr> OnLogin;
    engine::Event<> OnLogOut;
    // One guest record per provider: IsGuest compares with it by identity.
    const UserPtr GuestUserBase;

    virtual void Login(UserCallback callback, ErrorCallback err) = 0;
    virtual void Logout(LogoutCallback callback, ErrorCallback err) = 0;
    virtual void GuestLogin(UserCallback callback, ErrorCallback err) = 0;

    virtual bool IsLogged() const { return CurrentUser != nullptr; }
    virtual bool IsGuest() const { return CurrentUser && CurrentUser == GuestUserBase; }
    virtual bool IsLoggedAndNotAGuest() const { return IsLogged() && !IsGuest(); }
    virtual UserPtr GuestUser() const { return GuestUserBase; }

    // Calls `callback` at once when someone is signed in, then at every sign-in. The handle (or the
    // owner's end) unsubscribes: a std::function has no identity to remove it by.
    engine::Subscription SubscribeToLogin(UserCallback callback);
    engine::Subscription SubscribeToLogin(engine::Object& owner, UserCallback callback);
    void UnsubscribeFromLogin(engine::Subscription subscription) { OnLogin.Unsubscribe(subscription); }
    engine::Subscription SubscribeToLogout(LogoutCallback callback) {
        return OnLogOut.Subscribe(std::move(callback));
    }
    engine::Subscription SubscribeToLogout(engine::Object& owner, LogoutCallback callback) {
        return OnLogOut.Subscribe(owner, std::move(callback));
    }
    void UnsubscribeFromLogout(engine::Subscription subscription) { OnLogOut.Unsubscribe(subscription); }

protected:
    // The caller's callback, then OnLogin.
    void SignedIn(UserPtr user, const UserCallback& callback);
};

}  // namespace Quillmoss::Backend::Login
