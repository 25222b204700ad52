/*
 * Draws one map node by comparing its position with the one in the save data, and runs the restart
 * of a section. Setup stores the node's place, then subscribes to level changes, which update the
 * save data before the looks are drawn from it. The restart goes from a button to OpenDialogue,
 * which works out the refund and fills the dialog, and on confirmation to RestartSection, which
 * pays that refund and starts the match. The save data and section are raw pointers that this node
 * does not own, so both must outlive it.
 */
#include "ui/survival/WorldLevelUI.h"

#include <fmt/format.h>

#include <tuple>

#include "app/ComponentExtensions.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/money/MoneyHelper.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"
#include "ui/survival/ShowLook.h"
#include "ui/survival/WorldUI.h"

namespace {

void Back() {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowPrevious();
}

}  // namespace

int32_t WorldLevelUI::WorldIndex() const {
    // Without a section the index is -1, though the comparisons below return before they would use
    // it.
    return section ? SurvivalManager::Instance().WorldIndexOf(*section) : -1;
}

bool WorldLevelUI::IsCurrent() const {
    if (!saveData || !section) return false;
    // The position is compared as world, section and level together, because a level index alone
    // repeats in each section.
    return std::tie(saveData->currentWorldIndex, saveData->currentSectionIndex,
                    saveData->currentLevelIndex) ==
           std::make_tuple(WorldIndex(), section->Index(), levelIndex);
}

bool WorldLevelUI::PlayingOnPrevious() const {
    if (!saveData || !section) return false;
    // Tuples compare from left to right, so a later world or section outweighs the level index.
    // With the player at (0, 1, 4), the node (0, 2, 0) lies ahead, while (0, 1, 2) and (0, 0, 9)
    // do not.
    return std::tie(saveData->currentWorldIndex, saveData->currentSectionIndex, saveData->currentLevelIndex) <
           std::make_tuple(WorldIndex(), section->Index(), levelIndex);
}

bool WorldLevelUI::IsUnlocked() const {
    if (!saveData || !section) return false;
    // The furthest unlocked level itself counts, hence <= here against the strict < above: with
    // (0, 1, 4) unlocked, (0, 1, 4) passes and (0, 1, 5) does not.
    return std::make_tuple(WorldIndex(), section->Index(), levelIndex) <=
           std::tie(saveData->unlockedWorldIndex, saveData->unlockedSectionIndex,
                    saveData->unlockedLevelIndex);
}

void WorldLevelUI::Setup(const SurvivalWorldSection& shown, Survival::SurvivalManagerData* record,
                         int32_t level, int32_t levelNumber, int32_t levelGlobalNumber, WorldUI& map) {
    section = &shown;
    saveData = record;
    levelIndex = level;
    levelNumberInSection = levelNumber;
    levelNumberGlobal = levelGlobalNumber;
    _uiMngr = &map;
    engine::Ref<WorldLevelUI> self(this);
    SurvivalManager& survival = SurvivalManager::Instance();
    // The level in the answer is not used; the callback only marks when the node gets its text and
    // first look.
    survival.GetCurrentLevel(
        [self](const SurvivalWorldSection*, int32_t) {
            if (!self) return;
            if (self->m_levelText) self->m_levelText->text = fmt::format("{}", self->levelNumberInSection);
            // Only a section's first node keeps the start-of-section decoration and its restart buttons.
            if (self->levelIndex != 0) {
                if (self->m_startOfSetionContainer) engine::Engine::Destroy(*self->m_startOfSetionContainer);
                if (self->m_startOfSectionAnimator)
                    engine::Engine::Destroy(self->m_startOfSectionAnimator->Owner());
            }
            self->UpdateUI(self->saveData);
        },
        {});
    survival.OnLevelChange.Subscribe(
        *this, [self](SurvivalManager::SurvivalLevelId old, SurvivalManager::SurvivalLevelId current) {
            if (self) self->HandleLevelChange(old, current);
        });
    for (const auto& button : m_restartSectionButtons) {
        if (!button) continue;
        button->onClick.AddListener([self] {
            if (self) self->OpenDialogue();
        });
    }
    hasBeenSetup = true;
}

void WorldLevelUI::UpdateUI(Survival::SurvivalManagerData* record) {
    saveData = record;
    const bool current = IsCurrent();
    // The locked look follows the current position, not the unlocked record, so a node ahead of
    // the player shows it even where IsUnlocked() is true.
    const bool ahead = PlayingOnPrevious();
    ShowLook(m_isCurrentAnimator, current);
    // A section start the player has moved past is offered for restart.
    if (IsStartOfSection()) ShowLook(m_startOfSectionAnimator, !(ahead || current));
    ShowLook(m_lockedAnimator, ahead);
}

void WorldLevelUI::Refresh() {
    // Before Setup there is no save data or section to draw from, so an early call is ignored.
    if (hasBeenSetup) UpdateUI(saveData);
}

void WorldLevelUI::HandleLevelChange(SurvivalManager::SurvivalLevelId old,
                                     SurvivalManager::SurvivalLevelId current) {
    // The same change may have cleared the map (another world shown): a node on its way out stays as is.
    if (Owner().IsBeingDestroyed()) return;
    // The record is brought up to date first, since the looks below are read from it and would
    // otherwise show the old position. Nodes that share the record write the same values, so
    // repeating this does no harm.
    if (saveData && current.section) {
        const int32_t w = SurvivalManager::Instance().WorldIndexOf(*current.section);
        saveData->Unlock(w, current.section->Index(), current.level);
        saveData->SetCurrent(w, current.section->Index(), current.level);
    }
    const SurvivalManager::SurvivalLevelId self(section, levelIndex);
    // The node just left and the node just entered change their look. A section start redraws as
    // well, because its restart look depends on whether the player has passed it: moving from
    // level 0 to 1 reveals it, and returning to 0 hides it.
    if (current == self || old == self || IsStartOfSection()) UpdateUI(saveData);
}

void WorldLevelUI::OpenDialogue() {
    engine::Ref<WorldLevelUI> self(this);
    // The player's level is asked for at each opening, so the refund reflects where the player
    // stands now and not where they stood at Setup.
    SurvivalManager::Instance().GetCurrentLevel(
        [self](const SurvivalWorldSection* current, int32_t level) {
            if (!self || !current) return;
            const int32_t global = SurvivalManager::Instance().CalculateGlobalLevelNumber(*current, level);
            int32_t refund = 0;
            // The refund is read right after this call, so the callback has to run within it; a
            // later answer would leave 0 in the text and in moneyToGive. The rate comes from the
            // section the player is in.
            SurvivalWorldsDB::CalculateMoney(global, self->levelNumberGlobal, current->goBackMoneyPerLevel,
                                             [&refund](int32_t money) { refund = money; });
            engine::Localization::SetToken("MAP_LEVEL", fmt::format("{}", self->levelNumberGlobal));
            engine::Localization::SetToken("MAP_MONEY",
                                           Utilities::Shopping::MoneyHelper::CurrencyFormat(refund));
            // The amount is kept for RestartSection, so the sum paid is the sum the dialog showed.
            // Working it out again after the restart would start from whatever level is current by
            // then.
            self->moneyToGive = refund;
            ConfirmationMenu* dialog = self->_uiMngr ? self->_uiMngr->ConfirmationDialogue() : nullptr;
            if (!dialog) return;
            dialog->SetConfirmationEvent(
                [self] {
                    if (self) self->RestartSection();
                },
                true);
            dialog->SetCancelEvent(Back, true);
            // The dialog's texts show the tokens just set.
            for (auto* text : dialog->Owner().GetComponentsInChildren<engine::LocalizedLabel>(true))
                text->Refresh();
            if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(dialog);
        },
        {});
}

// The dialog closes, and a quarter of a second later the map closes, the refund is paid and the match
// of the map starts.
void WorldLevelUI::RestartSection() {
    if (!section) return;
    engine::Ref<WorldLevelUI> self(this);
    SurvivalManager::Instance().RestartSection(*section,
                                               [self] {
                                                   // Leaving the dialog does not need the node, so it
                                                   // comes before the check; the delayed steps do need
                                                   // it.
                                                   Back();
                                                   if (!self) return;
                                                   ComponentExtensions::ExecuteLater(
                                                       *self,
                                                       [self] {
                                                           Back();
                                                           if (!self) return;
                                                           // Without a money manager the payment is skipped and
                                                           // the match still starts.
                                                           if (auto* money = UserInfo::MoneyManagement())
                                                               money->AddMoney(mpz_class(self->moneyToGive),
                                                                               {}, {});
                                                           if (self->_uiMngr) self->_uiMngr->PlayMatch();
                                                       },
                                                       0.25f);
                                               },
                                               {});
}
