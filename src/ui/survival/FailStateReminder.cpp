/*
 * Turns lost matches into a dialog at the main menu. Each match setup hooks the game manager's
 * completion event, a loss there raises the count, and reaching the threshold only sets a flag.
 * The main menu's show event later finds the flag and opens the dialog, whose confirmation leads
 * to the map menu.
 */
#include "ui/survival/FailStateReminder.h"

#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerSurvival.h"
#include "platform/core/Log.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuNavigation.h"
#include "ui/menus/MainMenu.h"

int32_t FailStateReminder::TriesAmount() const {
    // With a list of {3, 5}, showedTimes 0 gives 3, 1 gives 5, and 2 is past the end and gives -1,
    // which stops further scheduling.
    if (showedTimes < 0 || showedTimes >= static_cast<int32_t>(triesToShowList.size())) return -1;
    return triesToShowList[showedTimes];
}

void FailStateReminder::OnFirstTick() {
    engine::Ref<FailStateReminder> self(this);
    if (ConfirmationMenu* menu = dialog.Get()) {
        engine::Ref<ConfirmationMenu> shown(menu);
        menu->SetConfirmationEvent(
            [self, shown] {
                if (shown) shown->Hide();
                if (!self) return;
                if (MenuNavigation* navigation = MenuNavigation::Instance())
                    navigation->ShowMenu(self->mapMenuId);
            },
            true);
        menu->SetCancelEvent(
            [shown] {
                if (shown) shown->Hide();
            },
            true);
    }
    // The relay is made here when no match has been played yet, so that the first one is counted.
    OnGameReadyEvents::InstanceOrNew();
    setup_ = OnGameReadyEvents::SubscribeToSetup([self] {
        if (self) self->HandleGameSetup();
    });
    subscribed_ = true;
    if (MainMenu* menu = MainMenu::Instance()) {
        menu->onShow.AddListener([self] {
            if (self && self->showMenuScheduled) self->ShowDialog();
        });
    }
}

void FailStateReminder::OnRemoved() {
    // The flag covers a removal before the first tick, when setup_ does not hold a subscription
    // yet.
    if (subscribed_) OnGameReadyEvents::UnsubscribeFromSetup(setup_);
}

void FailStateReminder::HandleGameSetup() {
    GameManagerSurvival* manager = GameManagerSurvival::Instance();
    if (!manager) return;
    if (manager->GlobalLevel != lastLevel) {
        showedTimes = 0;
        currentTries = 0;
    }
    lastLevel = manager->GlobalLevel;
    engine::Ref<FailStateReminder> self(this);
    manager->OnCompleteData.Subscribe(*this, [self](const GameManagerSurvival::CompletionData& record) {
        // A win neither counts nor resets the count: with 3 needed, a loss, a win and two more
        // losses on one level schedule the dialog.
        if (!self || record.win) return;
        self->currentTries += 1;
        const int32_t needed = self->TriesAmount();
        if (needed != -1 && self->currentTries >= needed) {
            engine::Log::Info(">>>fail state scheduled");
            self->showMenuScheduled = true;
        }
    });
}

void FailStateReminder::ShowDialog() {
    showMenuScheduled = false;
    if (dialog) dialog->Show();
    // Counting starts over after a showing, so with {3, 5} the second dialog takes five further
    // losses, not two.
    currentTries = 0;
    showedTimes += 1;
}
