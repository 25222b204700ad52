/*
 * Keeps the buy button, the price and the level selectors in step with the current skin's line. A
 * skin change goes to HandleSkin, which finds the line and ends in ReadNextLevel; that asks the
 * saver for the level to buy and passes on to BuyLook, which weighs its price against the gems. A
 * press runs OpenPurchaseDialog, and the confirmation window calls back into Purchase. All these
 * steps share container and toPurchase, and as answers come through callbacks, each callback tests
 * what it needs again.
 */
#include "ui/shops/skins/CurrentSkinSelectorUI.h"

#include "app/Helper.h"
#include "persistence/savers/SaveManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/services/Analytics.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/skins/SkinLevelSelectorUI.h"
#include "ui/shops/store/PurchaseConfirmationWindow.h"

using shops::SetLook;

// The events are subscribed before the current skin is asked for, so a change that arrives while
// the request is pending still reaches HandleSkin.
void CurrentSkinSelectorUI::OnFirstTick() {
    SkinsUserManager& skins = SkinsUserManager::Instance();
    skins.OnSkinChange.Subscribe(*this, [this](const std::shared_ptr<SkinInfo>&,
                                               const std::shared_ptr<SkinInfo>& now) { HandleSkin(now); });
    // A bought or taken-back level changes which level comes next, so the line is read again;
    // events of other lines are passed over.
    skins.PurchaseManager.Saver()->OnContainerChange.Subscribe(*this, [this](const std::string& id, int32_t) {
        if (container && id == container->ContainerId) ReadNextLevel();
    });
    skins.PurchaseManager.Saver()->OnContainerRemoved.Subscribe(*this, [this](const std::string& id) {
        if (container && id == container->ContainerId) ReadNextLevel();
    });
    if (m_buyNextLevelBtn) {
        engine::Ref<CurrentSkinSelectorUI> self(this);
        m_buyNextLevelBtn->onClick.AddListener([self] {
            if (self) self->OpenPurchaseDialog();
        });
    }
    if (auto* gems = UserInfo::GemsManagement()) {
        // A new balance changes neither the next level nor its price, so only the affordable or
        // locked look is worked out again.
        gems->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) {
            if (toPurchase) BuyLook();
        });
    }
    hasEvents = true;
    engine::Ref<CurrentSkinSelectorUI> self(this);
    skins.GetCurrentSkin(
        [self](const std::shared_ptr<SkinInfo>& current) {
            if (self) self->HandleSkin(current);
        },
        {});
}

void CurrentSkinSelectorUI::SetLevelSelectors(bool shown) {
    SetLook(m_levelsSelectorAnim, shown);
}

void CurrentSkinSelectorUI::UI_Purchased() {
    SetLook(m_buyNextLevelAnim, false);
}

// Finds the line and level by the skin's id; a null skin is looked up with an empty id. When no
// line is found, both the selectors and the buy button are hidden and nothing more is read.
void CurrentSkinSelectorUI::HandleSkin(const std::shared_ptr<SkinInfo>& now) {
    currentSkin = now;
    auto [line, level] = SkinsUserManager::Instance().PurchaseManager.FindItem(now ? now->id : std::string());
    // Must be worked out before container is overwritten. Moving from level 1 to level 2 of one
    // line gives false and keeps the selectors that are already built.
    const bool moved = line != container;
    container = line;
    currentLevel = level;
    if (!container) {
        SetLook(m_levelsSelectorAnim, false);
        SetLook(m_buyNextLevelAnim, false);
        return;
    }
    if (moved) {
        // A line with one level offers no choice, so its selectors stay hidden; a line of three
        // gets three selectors, one per level.
        if (container->levels.size() < 2) {
            SetLook(m_levelsSelectorAnim, false);
        } else if (m_selectorsContainer) {
            // The selectors of the previous line go first, or they would stand beside the new
            // ones.
            Utilities::Helper::DestroyAllChildren(*m_selectorsContainer);
            for (const Level& each : container->levels) {
                if (auto* selector = Utilities::Helper::CreateFromTemplate<SkinLevelSelectorUI>(
                        m_selectorsContainer.Get(), m_levelSelectorUITemplate, "_child"))
                    selector->Setup(container, each);
            }
            SetLook(m_levelsSelectorAnim, true);
        }
    }
    ReadNextLevel();
}

void CurrentSkinSelectorUI::ReadNextLevel() {
    // Cleared until the saver answers, so that in the meantime BuyLook and OpenPurchaseDialog
    // return early instead of working with the old level.
    toPurchase = nullptr;
    if (!container) return;
    engine::Ref<CurrentSkinSelectorUI> self(this);
    SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainerLevelToPurchase(
        container->ContainerId,
        [self](const Level& next) {
            if (!self) return;
            // No next level means there is nothing left to buy in this line; toPurchase stays
            // null.
            if (!next) return SetLook(self->m_buyNextLevelAnim, false);
            self->toPurchase = next;
            if (self->priceLabel) self->priceLabel->SetText(std::to_string(next->PremiumCost()));
            self->BuyLook();
        },
        {});
}

void CurrentSkinSelectorUI::BuyLook() {
    auto* gems = UserInfo::GemsManagement();
    if (!gems) return;
    engine::Ref<CurrentSkinSelectorUI> self(this);
    gems->GetCurrentAmount(
        [self](const mpz_class& amount) {
            // The level can be cleared by ReadNextLevel while the amount is being fetched, so it
            // is tested again here.
            if (!self || !self->toPurchase) return;
            // A level without a gems price (-1) is never offered.
            const int32_t price = self->toPurchase->PremiumCost();
            // With a price of 50, a balance of 50 can buy and 49 gets the locked look; a price of
            // -1 is locked at any balance.
            const bool can = price >= 0 && amount >= price;
            SetLook(self->m_buyNextLevelAnim, can);
            SetLook(self->m_lockNextLevelAnim, !can);
        },
        {});
}

void CurrentSkinSelectorUI::OpenPurchaseDialog() {
    if (!container || !toPurchase) return;
    const int32_t price = toPurchase->PremiumCost();
    // The test for a negative price is needed on its own: -1 is never greater than the balance, so
    // the second test alone would let it through.
    if (price < 0 || price > UserInfo::Gems()) return;
    PurchaseConfirmationWindow* window = PurchaseConfirmationWindow::Instance();
    if (!window) return;
    engine::Ref<CurrentSkinSelectorUI> self(this);
    window->Show(price, [self](std::function<void()> done, std::function<void()> error) {
        // The window waits for one of its two callbacks, so a component that is gone still answers
        // with error.
        if (!self) return error();
        self->Purchase(std::move(done), std::move(error));
    });
}

// Checks everything again rather than relying on OpenPurchaseDialog, because the balance or the
// next level may have changed while the dialog was open. A missing level becomes price -1 and so
// fails the same test as a level without a gems price.
void CurrentSkinSelectorUI::Purchase(std::function<void()> done, std::function<void()> error) {
    auto* gems = UserInfo::GemsManagement();
    const int32_t price = toPurchase ? toPurchase->PremiumCost() : -1;
    // Shared by the early checks and by the gems manager's own failure, so that either way the
    // player gets the notice and the dialog its answer.
    auto failed = [error] {
        ShopNotice::Post("shop.error.purchase");
        error();
    };
    if (!container || !gems || price < 0 || price > UserInfo::Gems()) return failed();
    // The success callback holds done and the price by value and does not touch this component, so
    // it can run after the component is gone. The price is copied because toPurchase may already
    // point to the following level by then. The dialog is answered first, then the save is synced
    // and the bought skin made current.
    gems->Purchase(
        SkinsUserManager::Instance().PurchaseManager, container->ContainerId,
        [done, price](const std::string& id) {
            done();
            Utilities::Saves::SaveManager::Instance().Sync({}, {});
            SkinsUserManager::Instance().SetCurrentSkin(id, {}, {});
            engine::services::Analytics::Instance().NewResourceEvent(
                engine::services::ResourceFlowType::Source, "gems", price, "skin", id);
        },
        failed);
}
