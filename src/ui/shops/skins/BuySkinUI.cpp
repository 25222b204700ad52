/*
 * Offers the next level of a skin line and buys it after a confirmation. Setup takes the line and
 * subscribes to saver, balance and animation events; Refresh asks the saver for the next level,
 * stores it in skinToPurchase and updates picture and card. The button leads to
 * OpenPurchaseDialog, whose confirm callback runs Purchase. The bound_ flag ties the two halves
 * together: UpdateCard sets it when the level is affordable, and clicks are ignored without it.
 */
#include "ui/shops/skins/BuySkinUI.h"

#include "persistence/savers/SaveManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/services/Analytics.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/skins/SkinPicture.h"
#include "ui/shops/store/PurchaseConfirmationWindow.h"

using shops::SetLook;

namespace {
// The price and the balance both follow usePremium, so they have to be read with the same flag to
// be in the same currency.
Utilities::Shopping::UserMoneyManagement* Balance(bool premium) {
    return premium ? UserInfo::GemsManagement() : UserInfo::MoneyManagement();
}
}  // namespace

void BuySkinUI::OnFirstTick() {
    // A line already given through Setup wins; containerId is a fallback for a card that has none
    // by its first tick.
    if (!container && !containerId.empty()) {
        if (auto line = SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainer(containerId))
            Setup(line);
    }
    if (!container) SetLook(skinChangerAnim, false);
    if (purchaseBtn) {
        engine::Ref<BuySkinUI> self(this);
        purchaseBtn->onClick.AddListener([self] {
            if (self && self->bound_) self->OpenPurchaseDialog();
        });
    }
}

void BuySkinUI::Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line) {
    container = std::move(line);
    // Setup may run again with another line, but the subscriptions are made once. They stay
    // correct because mine compares against the container held when the event arrives.
    if (!hasEvents) {
        hasEvents = true;
        auto* saver = SkinsUserManager::Instance().PurchaseManager.Saver();
        auto mine = [this](const std::string& id) { return container && id == container->ContainerId; };
        saver->OnContainerChange.Subscribe(*this, [this, mine](const std::string& id, int32_t) {
            if (mine(id)) Refresh();
        });
        saver->OnContainerRemoved.Subscribe(*this, [this, mine](const std::string& id) {
            if (mine(id)) Refresh();
        });
        if (auto* balance = Balance(usePremium)) {
            balance->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) {
                // With the whole line bought, the balance no longer affects the card.
                if (skinToPurchase) UpdateCard();
            });
        }
        if (skinChangerAnim) {
            skinChangerAnim->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
                // The second half of the picture swap: Refresh hides the old picture, and once
                // that has finished the new one is set and shown. The finish of the show itself is
                // ignored, or the cycle would restart.
                if (shown) return;
                SetPicture();
                skinChangerAnim->Show();
            });
        }
    }
    Refresh();
}

int32_t BuySkinUI::Price() const {
    // -1 marks "no price". UpdateCard and Purchase both refuse a negative cost, so it can never be
    // charged.
    if (!skinToPurchase) return -1;
    return usePremium ? skinToPurchase->PremiumCost() : static_cast<int32_t>(skinToPurchase->Cost().get_si());
}

void BuySkinUI::Refresh() {
    if (!container) return;
    engine::Ref<BuySkinUI> self(this);
    SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainerLevelToPurchase(
        container->ContainerId,
        [self](const Level& next) {
            if (!self) return;
            self->skinToPurchase = next;
            // The swap is animated when a next level exists and a picture is already up.
            // Otherwise, as on first display or after the last level, the picture is set directly.
            if (next && self->skinChangerAnim && self->skinChangerAnim->Showing()) {
                self->skinChangerAnim->Hide();  // the picture changes once hidden
            } else {
                self->SetPicture();
                SetLook(self->skinChangerAnim, true);
            }
            self->UpdateCard();
        },
        {});
}

void BuySkinUI::SetPicture() {
    // Once everything is bought the last level's picture stays up. This needs a line with at least
    // one level, since back() on an empty list is undefined.
    Level shown = skinToPurchase ? skinToPurchase : (container ? container->levels.back() : nullptr);
    shops::skins::ShowPicture(skinImage.Get(), shops::skins::SkinOf(shown), thumbnailType);
}

void BuySkinUI::UpdateCard() {
    // Cleared before the balance is asked for, so a click while the answer is pending does
    // nothing, and a fully bought line stays unclickable.
    bound_ = false;
    if (!skinToPurchase) {
        SetLook(purchaseAnim, false);
        SetLook(purchasedAnim, true);
        return;
    }
    const int32_t cost = Price();
    if (price) price->SetText(std::to_string(cost));
    auto* balance = Balance(usePremium);
    if (balance) {
        engine::Ref<BuySkinUI> self(this);
        balance->GetCurrentAmount(
            [self, cost](const mpz_class& amount) {
                if (!self) return;
                // A level without a price in this currency (-1) is never offered.
                const bool can = cost >= 0 && amount >= cost;
                self->bound_ = can;
                SetLook(self->purchaseAnim, can);
                SetLook(self->purchaseLockedAnim, !can);
            },
            {});
    }
    SetLook(purchasedAnim, false);
}

void BuySkinUI::OpenPurchaseDialog() {
    PurchaseConfirmationWindow* window = PurchaseConfirmationWindow::Instance();
    if (!window) return;
    engine::Ref<BuySkinUI> self(this);
    window->Show(skinToPurchase ? skinToPurchase->PremiumCost() : 0,
                 [self](std::function<void()> done, std::function<void()> error) {
                     // The window is waiting on one of its two callbacks, so a card that has gone
                     // still answers with error.
                     if (!self) return error();
                     self->Purchase(std::move(done), std::move(error));
                 });
}

void BuySkinUI::Purchase(std::function<void()> done, std::function<void()> error) {
    auto* balance = Balance(usePremium);
    // The price is read again at confirmation, since the level on offer may have changed while the
    // window was open.
    const int32_t cost = Price();
    // Posts the notice and also calls error, so both the player and the window that started the
    // purchase learn of the failure.
    auto failed = [error] {
        ShopNotice::Post("shop.error.purchase");
        error();
    };
    if (!balance || !container || cost < 0) return failed();
    balance->Purchase(
        SkinsUserManager::Instance().PurchaseManager, container->ContainerId,
        [done, cost](const std::string& id) {
            // The bought skin is made current before the sync is requested, and the window is told
            // last of the three.
            SkinsUserManager::Instance().SetCurrentSkin(id, {}, {});
            Utilities::Saves::SaveManager::Instance().Sync({}, {});
            done();
            engine::services::Analytics::Instance().NewResourceEvent(
                engine::services::ResourceFlowType::Source, "gems", cost, "skin", id);
        },
        failed);
}
