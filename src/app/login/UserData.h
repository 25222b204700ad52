#pragma once
#include <string>

#include "platform/services/SignInTypes.h"

namespace Quillmoss::Backend::Login {

// A signed-in user (or the guest).
class UserData {
public:
    virtual ~UserData() = default;
    std::string id;
    std::string username;
    std::string email;
    std::string photoURL;
    bool isVerified = false;
};

}  // namespace Quillmoss::Backend::Login
