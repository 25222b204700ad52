#pragma once
#include "app/login/LoginBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "ui/MenuBase.h"
#include "ui/UIAnimator.h"

// The menu's user-name badge: the account's name for a few seconds after sign-in, or the guest badge,
// whose button unfolds it and, once unfolded, opens the sign-in menu.
class UserNameTxt : public engine::Component {
public:
    engine::Ref<engine::Label> userNameText;
    engine::Ref<UIAnimator> guestAnim;
    engine::Ref<UIAnimator> signedAnim;
    engine::Ref<UIAnimator> guestFoldAnim;
    engine::Ref<MenuBase> signinMenu;

    void HandleGuestButton();
    // Builder set-up: the label on the same object.
    void OnEditorReset();

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    void HandleLogin(const Quillmoss::Backend::Login::LoginBase::UserPtr& user);
    // Hides `animator` five seconds from now (on the menu navigator, which outlives the badge's hides).
    void HideLater(const engine::Ref<UIAnimator>& animator);

    engine::Subscription login_;
};
