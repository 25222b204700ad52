/*
 * Logs the account out on the first tick and restarts the sign-in from the logout's callback.
 */
#include "app/startup/SignOut.h"

#include "app/login/LoginManager.h"

void SignOut::OnFirstTick() {
    Quillmoss::Backend::Login::LoginManager::AndroidLogin().Logout(
        [self = engine::Ref<SignOut>(this)] {
            if (self && self->initializer) self->initializer->Setup();
        },
        {});
}
