/*
 * Guides the player to buy the world after the current one. A start is tried only if that world
 * exists and the player can pay for it. Opening the map finds the world's card, keeps it together
 * with its index and moves the pointer there, and the buy button relies on both. The current world
 * arrives through a callback, so each use first checks that the tutorial still exists.
 */
#include "tutorials/menu/MapTutorial.h"

#include "persistence/user/UserInfo.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyManager.h"
#include "ui/bounty/BountyWorldUI.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/connectors/UIRecttransformConnector.h"
#include "ui/menus/MainMenu.h"

namespace Utilities::Tutorial {

void MapTutorial::Setup() {
    MainMenuTutorial::Setup();
    Bind(openMapBtn, *this, &MapTutorial::HandleOpenMap);
    Bind(buyMapButton, *this, &MapTutorial::HandleBuyButton);
}

void MapTutorial::StartTutorial() {
    worldBought = false;
    MainMenuTutorial::StartTutorial();
}

void MapTutorial::HandleReturnToMenu() {
    engine::Ref<MapTutorial> self(this);
    BountyManager::Instance().GetCurrentWorld([self](const SurvivalWorldInfo* current) {
        if (!self || !current) return;
        const BountiesDB::BountyWorld* next = BountyManager::DB()->GetWorld(current->Index() + 1);
        // Exactly enough money will do: at a cost of 100, 100 passes and 99 does not. The base
        // version is called by its qualified name, as a plain call would come back to this
        // override and ask again.
        if (next && next->worldInfo && UserInfo::Money() >= next->worldInfo->Cost())
            self->MainMenuTutorial::HandleReturnToMenu();
    });
}

// The pointer goes to the buy button of the next world's card.
void MapTutorial::HandleOpenMap() {
    MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
    if (menu) menu->HandleOpenMap();
    engine::Ref<MapTutorial> self(this);
    BountyManager::Instance().GetCurrentWorld([self](const SurvivalWorldInfo* current) {
        if (!self || !current) return;
        self->worldToBuyIndex = current->Index() + 1;
        // Past the last world there is nothing to point at, so the cut scene just reads on.
        if (!BountyManager::DB()->GetWorld(self->worldToBuyIndex)) return self->SkipDialogue();
        if (!self->mapUI) return;
        for (const engine::Ref<BountyWorldUI>& card : self->mapUI->worldUIs) {
            if (!card || card->Index() != self->worldToBuyIndex) continue;
            self->currentWorldUI = card;
            if (self->buyBtnConnector) {
                self->buyBtnConnector->target = card->btnRT;
                self->buyBtnConnector->onUpdate = true;  // the strip may still scroll
            }
            self->SkipDialogue();
        }
    });
}

void MapTutorial::HandleBuyButton() {
    // Until a card has been found a press does nothing and leaves worldBought clear, so a later
    // press still counts.
    if (worldBought || !currentWorldUI) return;
    worldBought = true;
    engine::Ref<MapTutorial> self(this);
    // The same callback fills both slots of SetCurrentWorld, so the cut scene reads on whichever
    // of them is called.
    auto next = [self] {
        if (self) self->SkipDialogue();
    };
    BountyManager::Instance().SetCurrentWorld(worldToBuyIndex, next, next);
}

}  // namespace Utilities::Tutorial
