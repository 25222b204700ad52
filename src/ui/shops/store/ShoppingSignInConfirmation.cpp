/*
 * Hooks the shop menu's show animation and opens the sign-in dialog as that animation starts, if
 * the current login calls for it. All wiring happens once in OnCreated; the handlers hold a Ref to
 * this component and test it before use.
 */
#include "ui/shops/store/ShoppingSignInConfirmation.h"

#include "app/login/LoginManager.h"
#include "app/scenes/SceneActionsManager.h"
#include "ui/MenuNavigation.h"
#include "ui/menus/MainMenu.h"

bool ShoppingSignInConfirmation::NeedsSignIn() {
    // A guest counts as logged in for the login manager but still needs to sign in here.
    const auto& login = Quillmoss::Backend::Login::LoginManager::Current();
    return !login.IsLogged() || login.IsGuest();
}

void ShoppingSignInConfirmation::OnCreated() {
    if (!confirmationDialog || !menuToIntercept || !menuToIntercept->animator) return;
    engine::Ref<ShoppingSignInConfirmation> self(this);
    confirmationDialog->SetConfirmationEvent(
        [self] {
            if (self && self->confirmationDialog) self->confirmationDialog->Hide();
            SceneActionsManager::LoadSceneWithLoadingScreen("SignIn");
        },
        true);
    confirmationDialog->SetCancelEvent(
        [self] {
            if (!self) return;
            if (self->confirmationDialog) self->confirmationDialog->Hide();
            // Without a menu of its own the main menu takes the player back.
            MenuBase* target =
                self->menuToShowOnCancel ? self->menuToShowOnCancel.Get() : MainMenu::Instance();
            if (target && MenuNavigation::Instance()) MenuNavigation::Instance()->ShowMenu(target);
        },
        true);
    // The question is a window over the shop, outside the navigation graph.
    menuToIntercept->animator->OnStartAnimation.Subscribe(*this, [self](bool showing) {
        // The login is checked at each showing, so a player who has signed in since is no longer
        // asked.
        if (self && showing && NeedsSignIn() && self->confirmationDialog) self->confirmationDialog->Show();
    });
}
