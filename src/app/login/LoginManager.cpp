/*
 * Keeps one sign-in provider in a function-local static, built on first use. Reset destroys the
 * old provider, so references taken earlier become invalid.
 */
#include "app/login/LoginManager.h"

namespace Quillmoss::Backend::Login {

namespace {
std::unique_ptr<LoginPlaySDK>& Slot() {
    static std::unique_ptr<LoginPlaySDK> provider = std::make_unique<LoginPlaySDK>();
    return provider;
}
}  // namespace

LoginPlaySDK& LoginManager::AndroidLogin() {
    return *Slot();
}

void LoginManager::Reset() {
    Slot() = std::make_unique<LoginPlaySDK>();
}

}  // namespace Quillmoss::Backend::Login
