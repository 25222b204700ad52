/*
 * Guides the player from the main menu to a first skill level. HandleReturnToMenu asks for the
 * money and goes on to the base class only if the answer is high enough. HandleOpenMenu opens the
 * character menu and, once the cards are laid out, aims the two connectors at them. HandlePurchase
 * then requests the level and moves the dialogue on from the success callback, with unlockTier
 * guarding against repeated presses.
 */
#include "tutorials/menu/SkillsTutorial.h"

#include "app/RoutineExtensions.h"
#include "persistence/user/UserInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"
#include "tutorials/FeaturesManager.h"
#include "ui/connectors/UIRecttransformConnector.h"
#include "ui/menus/MainMenu.h"
#include "ui/shops/skills/SkillContainerUI.h"
#include "ui/shops/skills/SkillTierUI.h"
#include "ui/shops/skills/SkillsUI.h"

namespace Utilities::Tutorial {

namespace {
// Inclusive: 300 starts the tutorial, 299 does not.
const mpz_class kMoneyToStart = 300;

// Gives null for a missing screen, no tiers, an empty first slot or a tier without cards, so
// callers need to test only one pointer.
SkillContainerUI* FirstSkill(const SkillsUI* skills) {
    if (!skills || skills->tiersUI.empty() || !skills->tiersUI[0]) return nullptr;
    const auto& cards = skills->tiersUI[0]->containersUI;
    return cards.empty() ? nullptr : cards[0].Get();
}
}  // namespace

void SkillsTutorial::Setup() {
    MainMenuTutorial::Setup();
    Bind(openMenuBtn, *this, &SkillsTutorial::HandleOpenMenu);
    Bind(purchaseBtn, *this, &SkillsTutorial::HandlePurchase);
    OnComplete.Subscribe(*this, [] {});
}

void SkillsTutorial::StartTutorial() {
    FeaturesManager::Instance().Saver().UnlockFeatures("character_menu", {}, {});
    MainMenuTutorial::StartTutorial();
}

void SkillsTutorial::HandleReturnToMenu() {
    Shopping::UserMoneyManagement* money = UserInfo::MoneyManagement();
    if (!money) return;
    // The amount arrives through a callback, and the tutorial may be gone by then, so the Ref is
    // tested there.
    engine::Ref<SkillsTutorial> self(this);
    money->GetCurrentAmount(
        [self](const mpz_class& amount) {
            if (self && amount >= kMoneyToStart) self->MainMenuTutorial::HandleReturnToMenu();
        },
        {});
}

void SkillsTutorial::HandleOpenMenu() {
    MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
    if (menu) menu->HandleCharacter();
    // The skills screen lays its cards out once it is open.
    RoutineExtensions::WaitHalfSecond(*this, [this] {
        SkillsUI* skills = skillsUI.Get();
        // Index 1 is the second tier. With a single tier this connector is left as it is, and the
        // first skill below is still connected.
        if (tierConnector && skills && skills->tiersUI.size() > 1 && skills->tiersUI[1]) {
            tierConnector->target = skills->tiersUI[1]->Owner().GetComponent<engine::RectTransform>();
            tierConnector->onUpdate = true;
        }
        if (SkillContainerUI* first = FirstSkill(skills); first && skillConnector) {
            skillConnector->target = first->Owner().GetComponent<engine::RectTransform>();
            skillConnector->onUpdate = true;
        }
        SkipDialogue();
    });
}

void SkillsTutorial::HandlePurchase() {
    if (unlockTier) return;
    SkillContainerUI* first = FirstSkill(skillsUI.Get());
    if (!first || !first->SkillContainer()) return;
    // Set before the call, so a press while the request is pending returns at the top, and a
    // failure reported at once is not overwritten. Only the failure callback clears it here; after
    // a success further presses do nothing.
    unlockTier = true;
    engine::Ref<SkillsTutorial> self(this);
    SkillsManager::Instance().UnlockNextLevel(
        first->SkillContainer(),
        [self](std::shared_ptr<StatLevelBase>) {
            if (self) self->SkipDialogue();
        },
        [self] {
            if (self) self->unlockTier = false;
        });
}

}  // namespace Utilities::Tutorial
