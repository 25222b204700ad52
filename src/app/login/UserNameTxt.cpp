/*
 * Switches the menu badge between its account and guest looks on each login event. An account name
 * hides again after five seconds; for a guest, it is the fold that hides while the badge stays.
 * The guest button acts on whether that fold is showing.
 */
#include "app/login/UserNameTxt.h"

#include "app/RoutineExtensions.h"
#include "app/login/LoginManager.h"
#include "platform/localization/Localization.h"
#include "ui/MenuNavigation.h"

using Quillmoss::Backend::Login::LoginManager;

void UserNameTxt::OnEditorReset() {
    userNameText = GetComponent<engine::Label>();
}

void UserNameTxt::OnFirstTick() {
    login_ = LoginManager::Current().SubscribeToLogin(*this, [this](auto user) { HandleLogin(user); });
}

void UserNameTxt::OnRemoved() {
    LoginManager::Current().UnsubscribeFromLogin(login_);
}

void UserNameTxt::HandleLogin(const Quillmoss::Backend::Login::LoginBase::UserPtr& user) {
    auto& login = LoginManager::Current();
    if (login.IsLoggedAndNotAGuest()) {
        if (guestAnim) guestAnim->Hide();
        if (signedAnim) signedAnim->Show();
        if (userNameText) userNameText->text = user ? user->username : std::string();
        HideLater(signedAnim);
        return;
    }
    if (guestAnim) guestAnim->Show();
    // The fold is put in its shown state without animating, so a button press within the next five
    // seconds opens the sign-in menu at once.
    if (guestFoldAnim) guestFoldAnim->SkipAnimation(true);
    if (signedAnim) signedAnim->Hide();
    if (userNameText) userNameText->text = engine::Localization::Get("login.guest", "Guest");
    HideLater(guestFoldAnim);
}

void UserNameTxt::HandleGuestButton() {
    // A press at second 6, after the fold has hidden, unfolds it again; a second press at second 8
    // opens the menu.
    if (guestFoldAnim && guestFoldAnim->Showing()) {
        if (auto* navigation = MenuNavigation::Instance(); navigation && signinMenu)
            navigation->ShowMenu(signinMenu.Get());
        return;
    }
    if (guestFoldAnim) guestFoldAnim->Show();
    HideLater(guestFoldAnim);
}

void UserNameTxt::HideLater(const engine::Ref<UIAnimator>& animator) {
    engine::Component* host = MenuNavigation::Instance();
    if (!host) host = this;
    // The animator reference is captured by value, so the delayed call does not need this badge.
    RoutineExtensions::Wait5Seconds(*host, [animator] {
        if (animator) animator->Hide();
    });
}
