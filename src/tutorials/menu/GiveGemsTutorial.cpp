/*
 * Gives gems at the press of a button and completes the tutorial once they are added. Both buttons
 * go through Give and differ in the amount, the flag and the step that follows. Setup ties
 * HandleComplete to OnComplete, and that tries to start the next tutorial.
 */
#include "tutorials/menu/GiveGemsTutorial.h"

#include <string>

#include "persistence/user/UserInfo.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "progression/money/UserMoneyManagement.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"

namespace Utilities::Tutorial {

void GiveGemsTutorial::Setup() {
    OnComplete.Subscribe(*this, [this] { HandleComplete(); });
    engine::Localization::SetToken("GEMS_AMOUNT", std::to_string(starterGemsAmount));
    engine::Localization::SetToken("GEMS_AMOUNT_EXTRA", std::to_string(returningGemsAmount));
    Bind(giveStarterGemsBtn, *this, &GiveGemsTutorial::HandleStarterGems);
    Bind(giveReturningGems, *this, &GiveGemsTutorial::HandleReturingGems);
    // Called last because the base setup may start the tutorial at once, and the tokens, buttons
    // and completion handler are in place by then.
    MainMenuTutorial::Setup();
}

void GiveGemsTutorial::HandleStarterGems() {
    Give(starterGemsAmount, starter, &GiveGemsTutorial::EndWholeCutScene);
}

void GiveGemsTutorial::HandleReturingGems() {
    Give(returningGemsAmount, returning, &GiveGemsTutorial::ReadOn);
}

void GiveGemsTutorial::Give(int32_t amount, bool& once, void (GiveGemsTutorial::*then)()) {
    Shopping::UserMoneyManagement* gems = UserInfo::GemsManagement();
    if (once || !gems) return;
    // Set before the request goes out, so a second press is ignored while the first is pending.
    once = true;
    engine::Ref<GiveGemsTutorial> self(this);
    // Points into this object, so the failure callback writes through it only after finding self
    // alive.
    bool* flag = &once;
    gems->AddMoney(
        mpz_class(amount),
        [self, then](const mpz_class&) {
            if (!self) return;
            (self.Get()->*then)();
            self->Complete();
        },
        [self, flag] {
            if (self) *flag = false;  // the button works again
        });
}

void GiveGemsTutorial::EndWholeCutScene() {
    if (cinematics) cinematics->SkipAll();
}

void GiveGemsTutorial::ReadOn() {
    SkipDialogue();
}

void GiveGemsTutorial::HandleComplete() {
    // With no next tutorial, or one of another type, the cast gives null and nothing starts.
    if (auto* next = dynamic_cast<MainMenuTutorial*>(nextTutorial.Get())) next->TryToStart();
}

void GiveGemsTutorial::HandleReturnToMenu() {
    hasPlayedPreviously = false;
    MainMenuTutorial::HandleReturnToMenu();
}

}  // namespace Utilities::Tutorial
