#pragma once
#include <functional>
#include <string>

#include "app/login/LoginBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "ui/UIAnimator.h"

// The start-up error screen: the failure's text, and three ways on: continue as the guest, retry (the
// scene "SignIn" again) and a bug report. It is never hidden by code; it goes with its scene.
class ErrorScreenUI : public engine::Component {
public:
    using UserCallback = Quillmoss::Backend::Login::LoginBase::UserCallback;

    engine::Ref<UIAnimator> anim;
    engine::Ref<engine::Button> retryBtn;
    engine::Ref<engine::Button> continueAsGuestBtn;
    engine::Ref<engine::Button> contactBtn;
    engine::Ref<engine::LocalizedLabel> errorLoc;
    bool loginIn = false;  // the guest button works once per screen
    std::string errorId;
    UserCallback OnLogin;

    void Show(const std::string& errorId, UserCallback handleLogin);
    void HandleGuest();
    void HandleRetry();
    void HandleContact();

    void OnCreated() override;
};
