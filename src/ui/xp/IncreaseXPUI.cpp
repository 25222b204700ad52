/*
 * Runs the XP claim from the accept to the return to the main menu. Showing the confirmation
 * resets the animation and loads the amount; accepting starts a routine that pauses navigation,
 * plays the level-up, waits and then asks the manager for the claim. The increasing flag is set
 * before the routine starts and cleared by the claim's success or error path.
 */
#include "ui/xp/IncreaseXPUI.h"

#include <fmt/format.h>

#include "app/RoutineExtensions.h"
#include "platform/render/Animator.h"
#include "platform/ui/Label.h"
#include "progression/xp/XPManager.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuNavigation.h"
#include "ui/shops/ShopNotice.h"

namespace {
void PauseNavigation(bool paused) {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->PauseNavigation = paused;
}
}  // namespace

void IncreaseXPUI::OnCreated() {
    showHash = engine::Animator::StringToHash("Level Up");
    resetHash = engine::Animator::StringToHash("Reset");
    // Built once from timeToWait, so later changes to that field have no effect. ClaimRoutine
    // dereferences it and relies on this having run.
    delay = engine::WaitForSeconds(timeToWait);
    if (!confirmation) return;
    engine::Ref<IncreaseXPUI> self(this);
    confirmation->onShow.AddListener([self] {
        if (self) self->ShowConfirmation();
    });
    confirmation->SetConfirmationEvent(
        [self] {
            if (self) self->IncreaseXP();
        },
        true);
}

void IncreaseXPUI::ShowConfirmation() {
    if (anim) anim->SetTrigger(resetHash);
    // Stands until the record arrives, and stays if the load fails, since no error handler is
    // passed.
    if (newXPText) newXPText->text = fmt::format("{}", 0);
    engine::Ref<IncreaseXPUI> self(this);
    XP::XPManager::Instance().Load(
        [self](XP::XPSaver::Record record) {
            if (self && self->newXPText) self->newXPText->text = fmt::format("+{}", record->unclaimedXP);
        },
        {});
}

void IncreaseXPUI::IncreaseXP() {
    if (increasing) return;
    increasing = true;
    StartRoutine(ClaimRoutine());
}

engine::Routine IncreaseXPUI::ClaimRoutine() {
    PauseNavigation(true);
    if (anim) anim->SetTrigger(showHash);
    co_await *delay;
    engine::Ref<IncreaseXPUI> self(this);
    XP::XPManager::Instance().ClaimXPFull(
        [self](int64_t) {
            if (!self) return;
            // The increasing flag holds through this quarter second as well, so an accept in that
            // time is still ignored.
            RoutineExtensions::WaitAQuarterSecond(*self.Get(), [self] {
                PauseNavigation(false);
                if (MenuNavigation* navigation = MenuNavigation::Instance())
                    navigation->ShowMenu(kMainMenuId);
                self->increasing = false;
            });
        },
        [self] {
            // The steps done before the failure stay done; the menus come back so the player can retry.
            PauseNavigation(false);
            ShopNotice::Post(kErrorTextId);
            if (self) self->increasing = false;
        });
}
