/*
 * Leads the player through claiming XP with three overlay buttons bound in Setup. Each handler
 * carries out the real action, if its target is set, and then advances the dialogue. The way in is
 * HandleReturnToMenu, which reaches the base class only after the unclaimed amount has been
 * fetched and found sufficient.
 */
#include "tutorials/menu/XPTutorial.h"

#include "platform/ui/Button.h"
#include "progression/xp/XPManager.h"
#include "tutorials/FeaturesManager.h"
#include "ui/menus/MainMenu.h"

namespace Utilities::Tutorial {

namespace {
constexpr int64_t kUnclaimedToStart = 50;
constexpr const char* kClaimFeature = "claim_xp";

void UnlockClaim() {
    FeaturesManager::Instance().Saver().UnlockFeatures(kClaimFeature, {}, {});
}
}  // namespace

// Wraps the base query: the unlock is requested before the caller gets the answer, and it happens
// even with an empty callback.
void XPTutorial::IsCompletedCallback(std::function<void(bool)> callback) {
    MainMenuTutorial::IsCompletedCallback([callback](bool completed) {
        if (completed) UnlockClaim();
        if (callback) callback(completed);
    });
}

void XPTutorial::Setup() {
    MainMenuTutorial::Setup();
    Bind(openBtn, *this, &XPTutorial::HandleOpenBtn);
    Bind(unclaimBtn, *this, &XPTutorial::HandleUnclaimedBtn);
    Bind(unclaimDialogBtn, *this, &XPTutorial::HandleUnclaimedDialogBtn);
}

void XPTutorial::StartTutorial() {
    // Cleared on each start, so a repeated run accepts the confirm press again.
    unclaimed = false;
    UnlockClaim();
    MainMenuTutorial::StartTutorial();
}

void XPTutorial::HandleReturnToMenu() {
    engine::Ref<XPTutorial> self(this);
    XP::XPManager::Instance().GetUnclaimedXP(
        [self](int64_t unclaimedXP) {
            // The limit is inclusive: 50 goes on, 49 does not.
            if (self && unclaimedXP >= kUnclaimedToStart) self->MainMenuTutorial::HandleReturnToMenu();
        },
        {});
}

void XPTutorial::HandleOpenBtn() {
    MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
    if (menu) menu->HandleCharacter();
    SkipDialogue();
}

void XPTutorial::HandleUnclaimedBtn() {
    if (unclaimRealBtn) unclaimRealBtn->onClick.Invoke();
    SkipDialogue();
}

void XPTutorial::HandleUnclaimedDialogBtn() {
    if (unclaimed) return;
    // Set before the real button is pressed, so a second press neither confirms again nor skips
    // another dialogue.
    unclaimed = true;
    if (unclaimDialogRealBtn) unclaimDialogRealBtn->onClick.Invoke();
    SkipDialogue();
}

}  // namespace Utilities::Tutorial
