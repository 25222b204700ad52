/*
 * Leads the player from the Play button to one card among fixed offers. Control runs through a
 * chain of callbacks: the play handler sets the offers, and when that reports back it presses Play
 * and waits for the load; the load handler waits for the offers screen to be set up; the last step
 * finds the card, points at it and links the tutorial's select button to it. Each callback
 * captures a Ref and gives up if the tutorial has gone in the meantime.
 */
#include "tutorials/menu/BountyTutorial.h"

#include <vector>

#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/ui/Button.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/bounty/BountyManager.h"
#include "ui/bounty/BountySelectorScreen.h"
#include "ui/bounty/BountySelectorUI.h"
#include "ui/connectors/UIRecttransformConnector.h"
#include "ui/menus/MainMenu.h"

namespace Utilities::Tutorial {

namespace {
// The offers of the first bounty, in the order the cards show them.
const std::vector<int32_t> kTutorialOffers = {0, 19, 17};
}  // namespace

void BountyTutorial::Setup() {
    MainMenuTutorial::Setup();
    // The template argument has to be spelled out: SkipDialogue is a member of the base, so its
    // pointer type names MainMenuTutorial and would clash with a T deduced from *this.
    Bind<MainMenuTutorial>(selectBtn, *this, &BountyTutorial::SkipDialogue);
    Bind(playBtn, *this, &BountyTutorial::HandlePlayBtn);
}

void BountyTutorial::StartTutorial() {
    // Cleared before the base call, so that a repeated start accepts both presses again.
    playPressed = selectPressed = false;
    MainMenuTutorial::StartTutorial();
}

void BountyTutorial::HandlePlayBtn() {
    if (playPressed) return;
    playPressed = true;
    engine::Ref<BountyTutorial> self(this);
    BountyManager::Instance().SetAvailableBounties(kTutorialOffers, [self] {
        if (!self) return;
        MainMenu* menu = self->mainMenu ? self->mainMenu.Get() : MainMenu::Instance();
        if (menu) menu->HandlePlayButton();
        self->SkipDialogue();
        // A subscription left from an earlier run is dropped first, so one load does not call the
        // handler twice.
        OnGameReadyEvents::UnsubscribeFromLoad(self->loaded_);
        self->loaded_ = OnGameReadyEvents::SubscribeToLoad([self] {
            if (self) self->HandleLevelLoaded();
        });
    });
}

void BountyTutorial::HandleLevelLoaded() {
    // Unsubscribing straight away limits this to the first load after Play; later matches do not
    // bring the pointer back.
    OnGameReadyEvents::UnsubscribeFromLoad(loaded_);
    GameManagerBounty* match = GameManagerBounty::Instance();
    BountySelectorScreen* offers = match ? match->bountySelectorScreen.Get() : nullptr;
    // Without a bounty match or its offers screen the chain ends here.
    if (!offers) return;
    engine::Ref<BountyTutorial> self(this);
    offersSetUp_ =
        offers->OnSetup.Subscribe(*this, [self, offers = engine::Ref<BountySelectorScreen>(offers)] {
            if (!self) return;
            // The setup is answered once, so offers set up again later do not move the pointer.
            if (offers) offers->OnSetup.Unsubscribe(self->offersSetUp_);
            self->HandleOffersSetUp();
        });
}

// Points at the card of bounty 0, and the select button presses that card's own button once.
void BountyTutorial::HandleOffersSetUp() {
    GameManagerBounty* match = GameManagerBounty::Instance();
    BountySelectorScreen* offers = match ? match->bountySelectorScreen.Get() : nullptr;
    if (!offers) return;
    for (const engine::Ref<BountySelectorUI>& card : offers->selectors) {
        if (!card || !card->bounty || card->bounty->Index != 0) continue;
        if (bountyConnector) {
            bountyConnector->target = card->connectTo;
            bountyConnector->onUpdate = true;
        }
        engine::Ref<BountyTutorial> self(this);
        engine::Ref<engine::Button> real = card->selectButton;
        if (selectBtn) {
            selectBtn->onClick.AddListener([self, real] {
                if (!self || self->selectPressed) return;
                self->selectPressed = true;
                if (real) real->onClick.Invoke();
            });
        }
        return;
    }
}

}  // namespace Utilities::Tutorial
