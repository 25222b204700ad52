/*
 * Builds three account widgets in code and registers each as a named template. Each builder
 * receives an empty root, adds the visuals, puts one controlling component on the root and hands
 * it pointers to the parts it drives. The controllers decide at run time what is shown; the
 * builders only set the starting state. Parts that fade get their animation from AddFade.
 */
#include "app/login/CloudSaveUIIndicator.h"
#include "app/login/LoginUI.h"
#include "app/login/UserNameTxt.h"
#include "content/app/AppContent.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/Templates.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"

// The account pieces the menus place: the account panel, the user-name badge and the cloud-sync badge.
namespace content {

namespace {
using engine::Color;
using namespace content::uikit;

// Gives an object a 0.2 second alpha fade and returns the animator that plays it. The group's
// alpha and the initial values of both the animator and the fade are all taken from shown, so the
// three start in agreement; change them together. The object owns the components, and the returned
// pointer does not keep them alive.
UIAnimator* AddFade(engine::SceneObject& o, bool shown) {
    auto* group = o.AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    auto* animator = o.AddComponent<UIAnimator>();
    animator->initialValue = shown;
    auto* fade = o.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = 0.2f;
    fade->info.initialValue = shown;
    animator->animations.emplace_back(fade);
    return animator;
}

// A card with the player's name, and the sign-in button for the guest or the sign-out one for an account.
void BuildAccountPanel(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({620, 260});
    root.AddComponent<engine::Image>()->color = Color::FromHex("#1d2b3a");
    auto* panel = root.AddComponent<LoginUI>();
    // The text starts empty. It is 80 high and centred at 70, so it spans 30 to 110, while the
    // containers below span -110 to 10; both fit within the card's half height of 130.
    panel->usernameText =
        Text(root, "User Name", Place::Centre({580, 80}, {0, 70}), "", 44, Color::FromHex("#e8eef4"));
    // Both containers get the same rectangle, so their buttons overlap unless one container is
    // hidden.
    auto container = [&](const char* name) {
        return &Element(root, name, Place::Centre({580, 120}, {0, -50}))->Owner();
    };
    engine::SceneObject* signIn = container("Sign In");
    engine::SceneObject* signOut = container("Sign Out");
    panel->signInContainer = signIn;
    panel->signOutContainer = signOut;
    panel->signInBtn =
        TextButton(*signIn, "Sign In Button", Place::Fill(), "Sign in", Color::FromHex("#3b7a57"), {});
    // The label is looked up among the button's children and dereferenced without a test, so
    // TextButton has to create one.
    Localize(*panel->signInBtn->Owner().GetComponentInChildren<engine::Label>(), "login.sign_in");
    panel->signOutBtn =
        TextButton(*signOut, "Sign Out Button", Place::Fill(), "Sign out", Color::FromHex("#78423b"), {});
    Localize(*panel->signOutBtn->Owner().GetComponentInChildren<engine::Label>(), "login.sign_out");
}

// The guest badge (which unfolds into "Guest" and, unfolded, opens the sign-in menu) and the account's
// name, shown for a few seconds after a sign-in.
void BuildUserNameBadge(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({420, 90});
    auto* badge = root.AddComponent<UserNameTxt>();
    engine::Image* guest = Panel(root, "Guest", Place::Fill(), Color::FromHex("#3b5a78"));
    badge->guestAnim = AddFade(guest->Owner(), false);
    auto* button = guest->Owner().AddComponent<engine::Button>();
    button->targetGraphic = guest;
    // The listener holds a Ref and tests it, so a click that arrives after the badge is gone does
    // nothing.
    button->onClick.AddListener([ref = engine::Ref<UserNameTxt>(badge)] {
        if (ref) ref->HandleGuestButton();
    });
    // Fold is a child of Guest with its own group and animator, so the badge can unfold separately
    // from appearing.
    engine::SceneObject& fold = Element(guest->Owner(), "Fold", Place::Fill())->Owner();
    badge->guestFoldAnim = AddFade(fold, false);
    engine::SceneObject& signed_ = Panel(root, "Signed", Place::Fill(), Color::FromHex("#3b7a57"))->Owner();
    badge->signedAnim = AddFade(signed_, false);
    // The name hangs on the root, not on Signed, so it is outside the object that signedAnim
    // fades.
    badge->userNameText = Text(root, "Name", Place::Fill(), "", 36, Color::FromHex("#e8eef4"));
}

// A round badge whose colour says upload, done or failed.
void BuildCloudSaveBadge(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({80, 80});
    auto* indicator = root.AddComponent<CloudSaveUIIndicator>();
    // The fade sits on the root, so the icon appears and disappears with the whole badge, which
    // starts hidden.
    indicator->anim = AddFade(root, false);
    indicator->icon = Panel(root, "Icon", Place::Fill(), Color::White());
    // Makes an inactive image for one state. Only Icon is left active; the four others are there
    // for the indicator to refer to.
    auto source = [&](const char* name, const char* hex) {
        engine::Image* image = Panel(root, name, Place::Fill(), Color::FromHex(hex));
        image->Owner().SetActive(false);
        return image;
    };
    indicator->uploadingIcon = source("Uploading", "#e0a030");
    indicator->doneIcon = source("Done", "#5fbf7a");
    indicator->errorIcon = source("Error", "#e06a4f");
    indicator->downloadingIcon = source("Downloading", "#5f9fbf");
}
}  // namespace

void RegisterAccountTemplates() {
    // These names are the keys by which the templates are found, so a rename must be matched
    // wherever a menu places the piece.
    engine::Templates::Register("Account Panel", BuildAccountPanel);
    engine::Templates::Register("User Name Badge", BuildUserNameBadge);
    engine::Templates::Register("Cloud Save Badge", BuildCloudSaveBadge);
}

}  // namespace content
