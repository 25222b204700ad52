#pragma once
#include <memory>

#include "app/login/LoginPlaySDK.h"

namespace Quillmoss::Backend::Login {

// The holder of the platform's sign-in provider, one for the whole run.
class LoginManager {
public:
    static LoginPlaySDK& AndroidLogin();
    static LoginBase& Current() { return AndroidLogin(); }
    // A fresh provider: nobody signed in, no listeners (a new run in tests).
    static void Reset();
};

}  // namespace Quillmoss::Backend::Login
