#pragma once
#include <stdexcept>

#include "app/login/LoginBase.h"
#include "persistence/Lifetime.h"
#include "platform/services/SignInTypes.h"

namespace Quillmoss::Backend::Login {

// The sign-in with the platform's games service.
class LoginPlaySDK : public LoginBase {
public:
    class UserDataPlaySDK : public UserData {
    public:
        engine::services::LocalPlayer localUser;
    };

    // Signs in with the games service (prompting always with `showAlways`, else at most once). With
    // `guestOnFail`, a cancelled sign-in or one that needs the sign-in screen makes the player the guest
    // instead of failing.
    void AutoLogin(UserCallback callback, ErrorCallback err, bool guestOnFail = false,
                   bool showAlways = false);
    void Login(UserCallback callback, ErrorCallback err) override {
        AutoLogin(std::move(callback), std::move(err), false, true);
    }
    void GuestLogin(UserCallback callback, ErrorCallback err) override;
    // Signs an account out (the callback runs once in every case; OnLogOut only for an account).
    void Logout(LogoutCallback callback, ErrorCallback err) override;

    // The failure of a sign-in status; its message is the status's text id.
    static std::runtime_error GetException(int status);

private:
    // A service answer that arrives after the provider was replaced is dropped.
    Utilities::Saves::Lifetime lifetime_;
};

}  // namespace Quillmoss::Backend::Login
