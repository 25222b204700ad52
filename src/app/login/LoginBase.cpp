/*
 * Holds the sign-in state and notifications that concrete providers share. A provider ends a
 * sign-in through SignedIn, and late subscribers are told of the current user at once.
 */
#include "app/login/LoginBase.h"

namespace Quillmoss::Backend::Login {

namespace {
LoginBase::UserPtr MakeGuest() {
    auto guest = std::make_shared<UserData>();
    guest->id = "guest";
    guest->email = "guest";
    guest->isVerified = false;
    return guest;
}
}  // namespace

// The guest record is made once here, since a second one would not compare equal to it.
LoginBase::LoginBase() : GuestUserBase(MakeGuest()) {}

engine::Subscription LoginBase::SubscribeToLogin(UserCallback callback) {
    if (IsLogged() && callback) callback(CurrentUser);
    return OnLogin.Subscribe(std::move(callback));
}

engine::Subscription LoginBase::SubscribeToLogin(engine::Object& owner, UserCallback callback) {
    if (IsLogged() && callback) callback(CurrentUser);
    return OnLogin.Subscribe(owner, std::move(callback));
}

void LoginBase::SignedIn(UserPtr user, const UserCallback& callback) {
    // Stored first, so that callbacks asking IsLogged or IsGuest already see the new user.
    CurrentUser = user;
    if (callback) callback(user);
    OnLogin.Invoke(user);
}

}  // namespace Quillmoss::Backend::Login
