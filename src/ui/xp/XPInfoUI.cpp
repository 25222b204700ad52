/*
 * Fills the XP panel from the loaded record and then keeps it current through three change events.
 * The load and the events use the same Show methods, so a value looks the same whichever way it
 * came. OnFirstTick subscribes and sets hasEvents, which tells OnRemoved whether there is anything
 * to undo.
 */
#include "ui/xp/XPInfoUI.h"

#include <fmt/format.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/xp/XPManager.h"
#include "ui/bars/BarUI.h"

void XPInfoUI::OnFirstTick() {
    // Zeros until the record is read (through the formatters: a literal assigned here trips GCC 12's
    // false -Wrestrict at -O3).
    ShowXP(0);
    // Unclaimed XP gets no zero here: its label and the claim button keep their initial look until
    // the record or a change event arrives.
    ShowFame(0);
    XP::XPManager& manager = XP::XPManager::Instance();
    engine::Ref<XPInfoUI> self(this);
    // No error handler: a record that cannot be read leaves the zeros shown.
    manager.Load(
        [self](XP::XPSaver::Record record) {
            if (!self) return;
            self->ShowXP(record->xp);
            self->ShowFame(record->fame);
            self->ShowUnclaimedXP(record->unclaimedXP);
        },
        {});
    // These callbacks capture a plain this, unlike the load above, so they must not outlive the
    // component.
    fameEvent = manager.OnFameChange.Subscribe(*this, [this](int64_t, int64_t fame) { ShowFame(fame); });
    xpEvent = manager.OnXPChange.Subscribe(*this, [this](int64_t, int64_t xp) { ShowXP(xp); });
    unclaimedEvent = manager.OnUnclaimedXPChange.Subscribe(
        *this, [this](int64_t, int64_t unclaimed) { ShowUnclaimedXP(unclaimed); });
    hasEvents = true;
}

void XPInfoUI::OnRemoved() {
    // A panel removed before its first tick holds only default subscriptions.
    if (!hasEvents) return;
    XP::XPManager& manager = XP::XPManager::Instance();
    manager.OnFameChange.Unsubscribe(fameEvent);
    manager.OnXPChange.Unsubscribe(xpEvent);
    manager.OnUnclaimedXPChange.Unsubscribe(unclaimedEvent);
    hasEvents = false;
}

void XPInfoUI::ShowFame(int64_t fame) {
    int64_t remainder = 0;
    // The call also fills remainder, which the bar shows against the points one level takes.
    const int64_t level = XP::XPManager::CalculateFameLevel(fame, remainder);
    if (currentFame) currentFame->text = fmt::format("{}", level);
    if (famePointsBar)
        famePointsBar->SetValue(static_cast<float>(remainder),
                                static_cast<float>(XP::XPManager::FamePointsToLevelUp));
}

void XPInfoUI::ShowXP(int64_t xp) {
    if (currentXP) currentXP->text = fmt::format("{}", xp);
}

void XPInfoUI::ShowUnclaimedXP(int64_t unclaimed) {
    if (claimXPBtn) claimXPBtn->SetInteractable(unclaimed != 0);
    if (newXP) newXP->text = fmt::format("+ {}", unclaimed);
}
