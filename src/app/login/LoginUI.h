#pragma once
#include "app/login/LoginBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The account panel: the user's name, and the sign-in button for the guest or the sign-out button for
// an account.
class LoginUI : public engine::Component {
public:
    engine::Ref<engine::Label> usernameText;
    engine::Ref<engine::SceneObject> signInContainer;
    engine::Ref<engine::SceneObject> signOutContainer;
    engine::Ref<engine::Button> signInBtn;
    engine::Ref<engine::Button> signOutBtn;
    engine::Ref<engine::Button> removeDataBtn;  // not wired

    void RemoveData() {}

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    void HandleLogin(const Quillmoss::Backend::Login::LoginBase::UserPtr& user);
    void ShowSignedOut();

    engine::Subscription login_, logout_;
};
