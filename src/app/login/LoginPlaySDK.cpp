/*
 * Turns the games service's sign-in answer into an account user, the guest user or an error.
 * Accounts and guests both go through SignedIn, so callers get either kind by the same route.
 * Login and AutoLogin share one path and differ in how often the player may be prompted and in
 * whether a guest may stand in.
 */
#include "app/login/LoginPlaySDK.h"

#include "platform/services/PlayGames.h"

namespace Quillmoss::Backend::Login {

using engine::services::PlayGames;
using engine::services::SignInInteractivity;
using engine::services::SignInStatus;

void LoginPlaySDK::AutoLogin(UserCallback callback, ErrorCallback err, bool guestOnFail, bool showAlways) {
    PlayGames::Instance().Authenticate(
        showAlways ? SignInInteractivity::CanPromptAlways : SignInInteractivity::CanPromptOnce,
        lifetime_.Guard([this, callback, err, guestOnFail](SignInStatus status) {
            if (status == SignInStatus::Success) {
                const auto local = PlayGames::Instance().LocalUser();
                // A new user object is made for each successful sign-in. Email, photo and the
                // verified flag keep their defaults, because just the id, the name and the
                // service's own player record are filled in here.
                auto user = std::make_shared<UserDataPlaySDK>();
                user->id = local.id;
                user->username = local.userName;
                user->localUser = local;
                return SignedIn(user, callback);
            }
            // Other failures still go to `err` even with `guestOnFail`, so a caller that allows
            // the guest must still handle errors.
            if (guestOnFail &&
                (status == SignInStatus::Canceled || status == SignInStatus::UiSignInRequired)) {
                return GuestLogin(callback, err);
            }
            if (err) err(GetException(static_cast<int>(status)));
        }));
}

void LoginPlaySDK::GuestLogin(UserCallback callback, ErrorCallback) {
    SignedIn(GuestUserBase, callback);
}

void LoginPlaySDK::Logout(LogoutCallback callback, ErrorCallback) {
    // With a guest or nobody signed in, the callback still runs, but CurrentUser stays as it is
    // and OnLogOut is not raised.
    if (!IsLoggedAndNotAGuest()) {
        if (callback) callback();
        return;
    }
    PlayGames::Instance().SignOut();
    // Nobody is signed in any more: a bug report or a badge asked now must not name the old account.
    CurrentUser = nullptr;
    // The caller's callback runs before the OnLogOut listeners, and both find CurrentUser already
    // null.
    if (callback) callback();
    OnLogOut.Invoke();
}

// Goes by the status's number, so the cases must stay in step with SignInStatus: 5 gives
// "error.login.canceled", and 9 falls to "error.login.unknown_error".
std::runtime_error LoginPlaySDK::GetException(int status) {
    switch (status) {
        case 0:
            return std::runtime_error("error.login.success");
        case 1:
            return std::runtime_error("error.login.ui_signin_required");
        case 2:
            return std::runtime_error("error.login.developer_error");
        case 3:
            return std::runtime_error("error.login.network_error");
        case 4:
            return std::runtime_error("error.login.internal_error");
        case 5:
            return std::runtime_error("error.login.canceled");
        case 6:
            return std::runtime_error("error.login.already_in_progress");
        case 7:
            return std::runtime_error("error.login.failed");
        case 8:
            return std::runtime_error("error.login.not_authenticated");
        default:
            return std::runtime_error("error.login.unknown_error");
    }
}

}  // namespace Quillmoss::Backend::Login
