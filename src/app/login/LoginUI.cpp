/*
 * Keeps the account panel in step with the login provider's events. The panel starts signed out,
 * and each login or logout event then redraws it. The buttons do no signing in or out here: they
 * open the "SignIn" and "SignOut" scenes through the loading overlay.
 */
#include "app/login/LoginUI.h"

#include "app/login/LoginManager.h"
#include "app/scenes/SceneActionsManager.h"
#include "platform/localization/Localization.h"

using Quillmoss::Backend::Login::LoginManager;

void LoginUI::OnFirstTick() {
    // Comes before the subscriptions, so it cannot wipe what a login handler has drawn.
    ShowSignedOut();
    auto& login = LoginManager::Current();
    login_ = login.SubscribeToLogin(*this, [this](auto user) { HandleLogin(user); });
    logout_ = login.SubscribeToLogout(*this, [this] { ShowSignedOut(); });
    if (signOutBtn)
        signOutBtn->onClick.AddListener([] { SceneActionsManager::LoadSceneWithLoadingScreen("SignOut"); });
    if (signInBtn)
        signInBtn->onClick.AddListener([] { SceneActionsManager::LoadSceneWithLoadingScreen("SignIn"); });
}

void LoginUI::OnRemoved() {
    auto& login = LoginManager::Current();
    login.UnsubscribeFromLogin(login_);
    login.UnsubscribeFromLogout(logout_);
}

void LoginUI::HandleLogin(const Quillmoss::Backend::Login::LoginBase::UserPtr& user) {
    if (usernameText) usernameText->text.clear();
    // The provider decides guest or account, not `user`; a null user with an account therefore
    // gives an empty name.
    const bool guest = LoginManager::Current().IsGuest();
    if (signInContainer) signInContainer->SetActive(guest);
    if (signOutContainer) signOutContainer->SetActive(!guest);
    // The containers are already switched by now, so a panel without a label still shows the right
    // button.
    if (!usernameText) return;
    usernameText->text =
        guest ? engine::Localization::Get("login.guest", "Guest") : (user ? user->username : std::string());
}

void LoginUI::ShowSignedOut() {
    if (signInContainer) signInContainer->SetActive(true);
    if (signOutContainer) signOutContainer->SetActive(false);
    if (usernameText) usernameText->text.clear();
}
