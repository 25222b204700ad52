/*
 * Wires three optional buttons to their handlers at creation, and Show then fills in the error and
 * reveals the screen. Show also stores the login callback, which HandleGuest uses later, and the
 * error id, which HandleContact turns into localized text for the report.
 */
#include "app/login/ErrorScreenUI.h"

#include "app/login/LoginManager.h"
#include "app/scenes/SceneActionsManager.h"
#include "app/services/BugReportFromInspector.h"
#include "platform/localization/Localization.h"

using Quillmoss::Backend::Login::LoginManager;

void ErrorScreenUI::OnCreated() {
    auto self = engine::Ref<ErrorScreenUI>(this);
    // Skips a button that isn't set; the listener checks self first, since the button could
    // outlive this component.
    auto bind = [&](engine::Ref<engine::Button>& button, void (ErrorScreenUI::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(continueAsGuestBtn, &ErrorScreenUI::HandleGuest);
    bind(retryBtn, &ErrorScreenUI::HandleRetry);
    bind(contactBtn, &ErrorScreenUI::HandleContact);
}

void ErrorScreenUI::Show(const std::string& id, UserCallback handleLogin) {
    OnLogin = std::move(handleLogin);
    errorId = id;
    if (errorLoc) errorLoc->SetId(id);
    if (anim) anim->Show();
}

void ErrorScreenUI::HandleGuest() {
    if (loginIn) return;
    // Set before the login starts, so a second press while it is running does nothing.
    loginIn = true;
    auto self = engine::Ref<ErrorScreenUI>(this);
    LoginManager::AndroidLogin().GuestLogin(
        [self](Quillmoss::Backend::Login::LoginBase::UserPtr user) {
            if (self && self->OnLogin) self->OnLogin(user);
        },
        {});
}

void ErrorScreenUI::HandleRetry() {
    SceneActionsManager::LoadSceneWithLoadingScreen("SignIn");
}

void ErrorScreenUI::HandleContact() {
    BugReportFromInspector::ReportBug("loading.error.report.subject", engine::Localization::Get(errorId));
}
