/*
 * Offers one weapon line for sale at the price of its first level. Setup draws the icon, name and
 * price and subscribes to changes in ownership, money and availability; ReadState then picks
 * between the purchased look and the two purchasable ones. Availability is separate from these
 * looks: it switches the whole object on or off. PurchaseWeapon checks ownership again before it
 * charges, and the saver's change event brings up the purchased look.
 */
#include "ui/shops/weapons/WeaponPurchaserUI.h"

#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/user/UserInfo.h"
#include "platform/localization/Localization.h"
#include "platform/services/Analytics.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/weapons/WeaponsManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/weapons/WeaponIcon.h"

using shops::SetLook;

void WeaponPurchaserUI::Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line) {
    container = std::move(line);
    WeaponsManager& weapons = WeaponsManager::Instance();
    purchaser = &weapons.PurchaseManager;
    // All three looks start off, so none shows until ownership and money have been read.
    SetLook(m_purchasedAnim, false);
    SetLook(m_canPurchaseAnim, false);
    SetLook(m_cantPurchaseAnim, false);
    if (purchaseBtn) {
        engine::Ref<WeaponPurchaserUI> self(this);
        purchaseBtn->onClick.AddListener([self] {
            if (self) self->PurchaseWeapon();
        });
    }
    // The saver and weapon events arrive for every line; this filter is copied into each handler
    // and lets through just the line of this entry.
    auto mine = [this](const std::string& id) { return container && id == container->ContainerId; };
    purchaser->Saver()->OnContainerRemoved.Subscribe(*this, [this, mine](const std::string& id) {
        if (mine(id)) PurchaseState();
    });
    purchaser->Saver()->OnContainerChange.Subscribe(*this, [this, mine](const std::string& id, int32_t) {
        if (mine(id)) PurchasedState();
    });
    // Goes through ReadState rather than straight to the price check, so earning money can't put a
    // price look on an owned weapon.
    if (auto* money = UserInfo::MoneyManagement())
        money->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) { ReadState(); });
    // Everything below reads the first level, so a line without levels gets no icon, price or
    // availability handling.
    if (!container || container->levels.empty()) return;
    auto first = shops::weapons::WeaponOf(container->levels.front());
    shops::weapons::ShowIcon(m_icon.Get(), first);
    if (nameTxt && first) nameTxt->text = engine::Localization::Get(first->nameId);
    if (m_priceLabel) m_priceLabel->SetText(shops::MoneyPrice(container->levels.front()->Cost()));
    ReadState();
    engine::Ref<WeaponPurchaserUI> self(this);
    weapons.IsWeaponPurchasable(container->ContainerId,
                                [self](bool offered) {
                                    // A weapon not on offer hides the whole entry, not just its
                                    // button.
                                    if (self) self->Owner().SetActive(offered);
                                },
                                {});
    weapons.OnPurchaseUnlocked.Subscribe(*this, [this, mine](const std::string& id) {
        if (mine(id)) Owner().SetActive(true);
    });
    weapons.OnPurchaseLocked.Subscribe(*this, [this, mine](const std::string& id) {
        if (mine(id)) Owner().SetActive(false);
    });
}

void WeaponPurchaserUI::ReadState() {
    if (!container) return;
    engine::Ref<WeaponPurchaserUI> self(this);
    // An owned level of any rank means the line is bought; null means it is still for sale.
    purchaser->Saver()->GetContainerLevel(
        container->ContainerId,
        [self](const Utilities::Shopping::PurchasableLevelContainer::Level& owned) {
            if (!self) return;
            if (owned) {
                self->PurchasedState();
            } else {
                self->PurchaseState();
            }
        },
        {});
}

// The purchased look excludes both price looks, so they go off first.
void WeaponPurchaserUI::PurchasedState() {
    SetLook(m_cantPurchaseAnim, false);
    SetLook(m_canPurchaseAnim, false);
    SetLook(m_purchasedAnim, true);
}

void WeaponPurchaserUI::PurchaseState() {
    SetLook(m_purchasedAnim, false);
    auto* money = UserInfo::MoneyManagement();
    if (!money || !container) return;
    engine::Ref<WeaponPurchaserUI> self(this);
    // Copied for the callback, which then needs neither the line nor its levels when the amount
    // arrives.
    const mpz_class cost = container->levels.front()->Cost();
    money->GetCurrentAmount(
        [self, cost](const mpz_class& amount) {
            if (!self) return;
            // The two tests are exact opposites, so one look is lit: at a cost of 300, an amount
            // of 300 allows the purchase and 299 does not.
            SetLook(self->m_canPurchaseAnim, cost <= amount);
            SetLook(self->m_cantPurchaseAnim, cost > amount);
        },
        {});
}

void WeaponPurchaserUI::PurchaseWeapon() {
    auto* money = UserInfo::MoneyManagement();
    if (!container || buyingWeapon || !money) return;
    // Set before the ownership read, because a second press could otherwise slip in while that
    // answer is pending.
    buyingWeapon = true;
    engine::Ref<WeaponPurchaserUI> self(this);
    auto stop = [self] {
        if (self) self->buyingWeapon = false;
    };
    // The callback holds its own share of the line, so the levels stay alive until the purchase is
    // made.
    auto line = container;
    purchaser->Saver()->GetContainerLevel(
        line->ContainerId,
        [money, line, stop, this](const Utilities::Shopping::PurchasableLevelContainer::Level& owned) {
            // A line that turns out to be owned is not charged again; the button is simply freed.
            if (owned) return stop();
            const mpz_class cost = line->levels.front()->Cost();
            // Taken before the purchase so that success can equip the line's first level, the one
            // just bought.
            const std::string firstId = line->levels.front()->Id();
            money->Purchase(
                *purchaser, line->ContainerId,
                [stop, cost, firstId](const std::string& id) {
                    // Frees the button first; equipping and the analytics event follow even if
                    // this entry has been destroyed.
                    stop();
                    WeaponsManager::SetCurrentWeapon(firstId, {}, {});
                    engine::services::Analytics::Instance().NewResourceEvent(
                        engine::services::ResourceFlowType::Source, "money", static_cast<float>(cost.get_d()),
                        "weapon", id);
                },
                [stop] {
                    // A failed purchase frees the button for another try and tells the player,
                    // whereas a failed ownership read only frees it.
                    stop();
                    ShopNotice::Post("shop.error.purchase");
                });
        },
        stop);
}
