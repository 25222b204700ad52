/*
 * Shows where one tier stands in the purchase order and buys it when it is next. The skills events
 * and Reread set currentTier, tierToPurchase and purchased, and LookUpdate turns the last two into
 * a look. Purchase goes through three callbacks in turn: balance check, unlock, charge. The
 * purchasing flag spans all three and is cleared by stop, directly or through failed.
 */
#include "ui/shops/skills/SkillTierPurchaseButtonUI.h"

#include <fmt/format.h>

#include "persistence/user/UserInfo.h"
#include "platform/services/Analytics.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"

using shops::SetLook;

void SkillTierPurchaseButtonUI::Setup(const SkillTierAsset* newTier) {
    // The tier must not be null: it is read here and in the handlers below without a check.
    tier = newTier;
    textInfo.SetValue(static_cast<float>(tier->Index() + 1));
    if (labelTxt) labelTxt->SetText(textInfo.Text());
    SkillsManager& skills = SkillsManager::Instance();
    skills.OnReset.Subscribe(*this, [this] {
        currentTier = SkillsManager::Instance().Tree().GetTier(0);
        tierToPurchase = currentTier ? currentTier->Next() : nullptr;
        // After a reset the first tier counts as owned and the one after it is next to buy.
        purchased = tier->Index() == 0;
        LookUpdate();
    });
    skills.OnTierPurchased.Subscribe(*this, [this](const SkillTierAsset* t) {
        currentTier = t;
        tierToPurchase = t ? t->Next() : nullptr;
        // The other buttons wait for the money change that follows the charge.
        if (t == tier) {
            purchased = true;
            LookUpdate();
        }
    });
    skills.OnRestored.Subscribe(*this, [this] { Reread(); });
    if (auto* money = UserInfo::MoneyManagement()) {
        money->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) {
            // The look of an owned tier does not depend on the balance, so its button has no need
            // to ask for it.
            if (!purchased) LookUpdate();
        });
    }
    if (purchaseBtn) {
        engine::Ref<SkillTierPurchaseButtonUI> self(this);
        purchaseBtn->onClick.AddListener([self] {
            if (self) self->Purchase();
        });
    }
    Reread();
}

void SkillTierPurchaseButtonUI::Reread() {
    engine::Ref<SkillTierPurchaseButtonUI> self(this);
    SkillsManager::Instance().GetCurrentTier(
        [self](const SkillTierAsset* current) {
            // Without a current tier the button keeps its state and look, and the price is not
            // written.
            if (!self || !current) return;
            self->currentTier = current;
            self->tierToPurchase = current->Next();
            // Tiers are owned in order, so a comparison is enough: with the current tier at index
            // 2, the buttons for 0, 1 and 2 are purchased and the one for 3 is not.
            self->purchased = current->Index() >= self->tier->Index();
            if (self->priceTxt) self->priceTxt->SetText(shops::MoneyPrice(self->tier->Cost()));
            self->LookUpdate();
        },
        {});
}

// Purchased is tested first, then next to buy; what remains is locked. Each branch sets all four
// looks, so nothing from the previous state is left showing.
void SkillTierPurchaseButtonUI::LookUpdate() {
    if (purchased) {
        SetLook(lockedAnim, false);
        SetLook(canPurchaseAnim, false);
        SetLook(cantPurchaseAnim, false);
        SetLook(purchasedAnim, true);
    } else if (tier == tierToPurchase) {
        SetLook(lockedAnim, false);
        SetLook(canPurchaseAnim, false);
        SetLook(cantPurchaseAnim, false);
        SetLook(purchasedAnim, false);
        auto* money = UserInfo::MoneyManagement();
        // With no balance to compare against, the button is left with no look shown.
        if (!money) return;
        engine::Ref<SkillTierPurchaseButtonUI> self(this);
        money->GetCurrentAmount(
            [self](const mpz_class& amount) {
                // The tier may have been bought, or stopped being next, while the balance was
                // being fetched; showing an offer then would overwrite the newer look.
                if (!self || self->purchased || self->tier != self->tierToPurchase) return;
                const bool can = amount >= self->tier->Cost();
                SetLook(self->canPurchaseAnim, can);
                SetLook(self->cantPurchaseAnim, !can);
            },
            {});
    } else {
        SetLook(lockedAnim, true);
        SetLook(canPurchaseAnim, false);
        SetLook(cantPurchaseAnim, false);
        SetLook(purchasedAnim, false);
    }
}

void SkillTierPurchaseButtonUI::Purchase() {
    const SkillTierAsset* toBuy = tierToPurchase;
    auto* money = UserInfo::MoneyManagement();
    // The button acts for its own tier alone, and just when that tier is next. The flag turns away
    // a second click while a purchase is still running.
    if (!toBuy || purchasing || toBuy != tier || !money) return;
    purchasing = true;
    engine::Ref<SkillTierPurchaseButtonUI> self(this);
    auto stop = [self] {
        if (self) self->purchasing = false;
    };
    // Shared by the unlock and the charge, the steps whose failure the player is told about. A
    // failed balance check gets plain stop, which posts no notice from here.
    auto failed = [stop] {
        stop();
        ShopNotice::Post("shop.error.save");
    };
    money->RequireAmount(
        toBuy->Cost(), fmt::format("tier.{}", toBuy->Index()),
        [money, stop, failed] {
            SkillsManager::Instance().UnlockNextTier(
                [money, stop, failed](const SkillTierAsset* owned) {
                    // Nothing was unlocked, so the purchase ends without a charge.
                    if (!owned) return stop();
                    // From here on the code works with the tier that was actually unlocked: its
                    // price is charged, and it is the one handed to UndoTier if the charge fails.
                    const mpz_class cost = owned->Cost();
                    money->ChargeOrUndo(
                        cost,
                        [owned](std::function<void()> done, std::function<void()> error) {
                            SkillsManager::Instance().UndoTier(owned, done, error);
                        },
                        [stop, owned, cost](const mpz_class&) {
                            // The event is sent from the charge's success callback, so a purchase
                            // that was undone is not reported.
                            stop();
                            engine::services::Analytics::Instance().NewResourceEvent(
                                engine::services::ResourceFlowType::Source, "money",
                                static_cast<float>(cost.get_ui()), "tier",
                                fmt::format("tier.{}", owned->Index()));
                        },
                        failed);
                },
                failed);
        },
        stop);
}
