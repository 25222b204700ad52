/*
 * Keeps a skill card in step with the skill's level and the player's money, and runs its purchase.
 * Setup wires the events and ends in Reread; level news from the events and from Reread meets in
 * LevelUpdate, which works out levelToPurchase and picks PurchaseLook or MaxLook. The balance and
 * level answers arrive through callbacks that hold a Ref to the card and test it before use,
 * because the card may be gone by then.
 */
#include "ui/shops/skills/SkillContainerUI.h"

#include "persistence/user/UserInfo.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"

using shops::SetLook;

void SkillContainerUI::Setup(SkillsManager::SkillPtr skill) {
    skillContainer = std::move(skill);
    // Blank values stand in until Reread's answer reaches LevelUpdate.
    if (title) title->text = "";
    if (content) content->text = "";
    if (pricesTxt) pricesTxt->SetText("0");
    if (purchaseBtn) {
        purchaseBtn->Owner().SetActive(false);
        engine::Ref<SkillContainerUI> self(this);
        purchaseBtn->onClick.AddListener([self] {
            if (self) self->Purchase();
        });
    }
    SkillsManager& skills = SkillsManager::Instance();
    if (auto* money = UserInfo::MoneyManagement()) {
        money->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) {
            // A card with nothing left to buy must skip this: PurchaseLook hides maxLevelAnim and
            // would then return without showing anything.
            if (levelToPurchase) PurchaseLook();
        });
    }
    skills.OnContainerUpdated.Subscribe(
        *this,
        [this](const SkillsManager::SkillPtr& s, std::shared_ptr<StatLevelBase> l) { LevelUpdate(s, l); });
    // A null level means none is owned, so LevelUpdate goes back to offering the first one.
    skills.OnReset.Subscribe(*this, [this] { LevelUpdate(skillContainer, nullptr); });
    skills.OnRestored.Subscribe(*this, [this] { Reread(); });
    Reread();
}

void SkillContainerUI::Reread() {
    engine::Ref<SkillContainerUI> self(this);
    // The skill travels with the request, so LevelUpdate can drop an answer that belongs to a
    // skill the card no longer shows.
    SkillsManager::SkillPtr skill = skillContainer;
    SkillsManager::Instance().GetCurrentLevel(skill,
                                              [self, skill](std::shared_ptr<StatLevelBase> level) {
                                                  if (self) self->LevelUpdate(skill, std::move(level));
                                              },
                                              {});
}

void SkillContainerUI::LevelUpdate(const SkillsManager::SkillPtr& skill,
                                   std::shared_ptr<StatLevelBase> level) {
    if (skill != skillContainer) return;
    currentLevel = std::move(level);
    levelToPurchase = currentLevel ? currentLevel->NextLevel() : nullptr;
    // With no level owned there is nothing to call NextLevel on, so the first level is offered.
    // After the last level, or for a skill without levels, levelToPurchase stays null and the card
    // takes the max look.
    if (!currentLevel && !skillContainer->LevelsBase().empty())
        levelToPurchase = skillContainer->LevelsBase().front();
    Texts();
    if (levelToPurchase) {
        PurchaseLook();
    } else {
        MaxLook();
    }
}

void SkillContainerUI::Texts() {
    // A maxed card has no level on offer and falls back to the one owned. Index counts from zero,
    // so the level with Index 0 is written as 1.
    const std::shared_ptr<StatLevelBase>& shown = levelToPurchase ? levelToPurchase : currentLevel;
    if (!shown) return;
    nameInfo = ImprovementInfo(skillContainer->NameId(), "SKILL_LEVEL", static_cast<float>(shown->Index + 1));
    if (title) title->text = nameInfo.Text();
    if (content) content->text = shown->GetImprovementInfo().Text();
    if (pricesTxt) pricesTxt->SetText(shops::MoneyPrice(shown->Cost()));
}

void SkillContainerUI::PurchaseLook() {
    if (purchaseBtn) purchaseBtn->Owner().SetActive(false);
    // Everything is hidden before the balance is asked for, so a stale offer cannot stay up or be
    // clicked while the answer is pending.
    SetLook(canPurchaseAnim, false);
    SetLook(cantPurchaseAnim, false);
    SetLook(maxLevelAnim, false);
    auto* money = UserInfo::MoneyManagement();
    if (!money || !levelToPurchase) return;
    engine::Ref<SkillContainerUI> self(this);
    money->GetCurrentAmount(
        [self](const mpz_class& amount) {
            // The level on offer may have changed since the request; the price compared is that of
            // the level offered now. An amount equal to the cost is enough.
            if (!self || !self->levelToPurchase) return;
            const bool can = amount >= self->levelToPurchase->Cost();
            SetLook(self->canPurchaseAnim, can);
            SetLook(self->cantPurchaseAnim, !can);
            if (self->purchaseBtn) self->purchaseBtn->Owner().SetActive(can);
        },
        {});
}

void SkillContainerUI::MaxLook() {
    SetLook(canPurchaseAnim, false);
    SetLook(cantPurchaseAnim, false);
    SetLook(maxLevelAnim, true);
    if (purchaseBtn) purchaseBtn->Owner().SetActive(false);
}

void SkillContainerUI::Purchase() {
    // The level is fixed at the click, so the amount checked and the amount charged agree even if
    // levelToPurchase moves on when the level is unlocked.
    std::shared_ptr<StatLevelBase> level = levelToPurchase;
    auto* money = UserInfo::MoneyManagement();
    if (!level || purchasing || !money) return;
    purchasing = true;
    engine::Ref<SkillContainerUI> self(this);
    SkillsManager::SkillPtr skill = skillContainer;
    // Each way out of the purchase has to reach this, or the purchasing flag would block later
    // clicks on the card.
    auto stop = [self] {
        if (self) self->purchasing = false;
    };
    money->RequireAmount(
        level->Cost(), level->Id(),
        [money, skill, level, stop] {
            SkillsManager::Instance().UnlockNextLevel(
                skill,
                [money, skill, level, stop](std::shared_ptr<StatLevelBase> owned) {
                    // No level was granted, so there is nothing to charge or undo.
                    if (!owned) return stop();
                    money->ChargeOrUndo(
                        level->Cost(),
                        [skill, owned](std::function<void()> done, std::function<void()> error) {
                            SkillsManager::Instance().UndoLevel(skill, owned, done, error);
                        },
                        [stop](const mpz_class&) { stop(); },
                        [stop] {
                            stop();
                            ShopNotice::Post("shop.error.save");
                        });
                },
                [stop] {
                    stop();
                    ShopNotice::Post("shop.error.save");
                });
        },
        stop);
}
