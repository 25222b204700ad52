#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuBase.h"

// The shop's sign-in gate: when the shop starts to show and nobody, or the guest, is signed in, the
// sign-in question opens over it. Accepting goes to the sign-in scene; cancelling opens another menu.
class ShoppingSignInConfirmation : public engine::Component {
public:
    engine::Ref<MenuBase> menuToIntercept;
    engine::Ref<MenuBase> menuToShowOnCancel;  // the main menu when unset
    engine::Ref<ConfirmationMenu> confirmationDialog;

    void OnCreated() override;
    // Whether the shop is closed to the player signed in now.
    static bool NeedsSignIn();
};
