/*
 * Draws one weapon's button and turns its clicks into selecting or buying that weapon. Setup binds
 * the clicks and asks the weapons manager whether the weapon is unlocked; the answer leads to
 * ReadUnlockedState or ReadLockedState, which pick the looks. From then on unlock, weapon-change
 * and money events repaint the button without another Setup. Callbacks that answer a request reach
 * the button through a Ref they test first, as the button may be gone by then.
 */
#include "ui/shops/weapons/WeaponSelectorButton.h"

#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/user/UserInfo.h"
#include "platform/services/Analytics.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/weapons/WeaponsUserManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/weapons/WeaponIcon.h"

void WeaponSelectorButton::Setup(std::shared_ptr<WeaponInfoBase> shown) {
    weapon = std::move(shown);
    if (!weapon) return;
    shops::weapons::ShowIcon(image.Get(), weapon);
    engine::Ref<WeaponSelectorButton> self(this);
    if (selectButton) {
        // Setup can run again, so the previous listener goes first; otherwise one click would be
        // handled twice.
        selectButton->onClick.RemoveListener(selectClick_);
        selectClick_ = selectButton->onClick.AddListener([self] {
            if (self && self->weapon) WeaponsUserManager::Instance().SetCurrentWeapon(self->weapon, {}, {});
        });
    }
    if (buyButton) {
        buyButton->onClick.RemoveListener(buyClick_);
        buyClick_ = buyButton->onClick.AddListener([self] {
            if (self) self->Buy();
        });
    }
    if (moneyAmount) moneyAmount->SetText(shops::MoneyPrice(mpz_class(weapon->cost)));
    const std::string id = weapon->id;
    WeaponsUserManager::Instance().IsUnlocked(
        id,
        [self](bool unlocked) {
            if (!self) return;
            self->locked_ = !unlocked;
            if (unlocked) {
                self->ReadUnlockedState();
            } else {
                // Set before the looks are read, because ReadLockedState does nothing without a
                // purchasable.
                self->purchasable = WeaponsUserManager::Instance().GetPurchasable(self->weapon);
                self->ReadLockedState();
            }
        },
        {});
    // Subscribed once: the handlers read `weapon` when they fire, so a later Setup with another
    // weapon needs no new subscriptions.
    if (!hasEvents) Subscribe();
}

bool WeaponSelectorButton::IsCurrentWeapon() const {
    return weapon && WeaponsUserManager::CurrentWeaponId == weapon->id;
}

void WeaponSelectorButton::Buy() {
    auto* money = UserInfo::MoneyManagement();
    if (!purchasable || unlocking || !money) return;
    // Turns away further clicks while a purchase is pending; the second callback lifts it.
    unlocking = true;
    engine::Ref<WeaponSelectorButton> self(this);
    // The first callback holds the item rather than the button, so it can still report the cost
    // and id after the button is removed.
    auto item = purchasable;
    money->Purchase(
        *item,
        [item] {
            engine::services::Analytics::Instance().NewResourceEvent(
                engine::services::ResourceFlowType::Source, "coins", static_cast<float>(item->Cost().get_d()),
                "weapon", item->Id());
        },
        [self] {
            if (self) self->unlocking = false;
        });
}

void WeaponSelectorButton::OnRemoved() {
    if (hasEvents) Unsubscribe();
}

void WeaponSelectorButton::ReadUnlockedState() {
    // Cleared before asking, so a money change arriving ahead of the answer no longer repaints the
    // buying looks.
    locked_ = false;
    engine::Ref<WeaponSelectorButton> self(this);
    WeaponsUserManager::Instance().GetCurrentWeapon(
        [self](const std::shared_ptr<WeaponInfoBase>&) {
            if (!self) return;
            // The weapon passed in is ignored; what counts is the manager's current id when the
            // answer arrives.
            if (self->IsCurrentWeapon()) {
                self->ShowEquipped();
            } else {
                self->ShowAvailable();
            }
        },
        {});
}

void WeaponSelectorButton::ReadLockedState() {
    if (!purchasable) return;
    if (purchasable->CanBePurchased()) {
        ShowPurchasable();
    } else {
        ShowCantPurchase();
    }
}

void WeaponSelectorButton::ShowSelected(bool equipped, bool skip) {
    // Read before ShowUnlocked changes it. Going from locked to equipped it is false, so the inner
    // looks jump while the unlocked look animates in around them; going from available to equipped
    // it is true, so both inner looks animate.
    const bool wasUnlocked = m_unlockedAnim && m_unlockedAnim->Showing();
    ShowUnlocked(true, skip);
    const bool jump = skip || !wasUnlocked;
    ShowOrSkip(m_availableAnim, !equipped, jump);
    ShowOrSkip(m_equipedAnim, equipped, jump);
}

void WeaponSelectorButton::ShowBuyable(bool canBuy, bool skip) {
    // Same order as in ShowSelected: a balance change on a button already locked animates between
    // the two price looks, while the first locked display jumps to the right one.
    const bool wasLocked = m_lockedAnim && m_lockedAnim->Showing();
    ShowUnlocked(false, skip);
    const bool jump = skip || !wasLocked;
    ShowOrSkip(m_purchasableAnim, canBuy, jump);
    ShowOrSkip(m_cantPurchaseAnim, !canBuy, jump);
}

void WeaponSelectorButton::ShowUnlocked(bool unlocked, bool skip) {
    ShowOrSkip(m_lockedAnim, !unlocked, skip);
    ShowOrSkip(m_unlockedAnim, unlocked, skip);
}

void WeaponSelectorButton::ShowOrSkip(const engine::Ref<UIAnimator>& look, bool show, bool skip) {
    if (!look) return;
    if (skip || !Owner().ActiveInHierarchy() || !look->Owner().ActiveInHierarchy()) {
        look->SkipAnimation(show);
    } else {
        shops::SetLook(look, show);
    }
}

void WeaponSelectorButton::OnWeaponChange(const std::string& oldId, const std::string& newId) {
    // With equal ids the first branch below would match and show a weapon still equipped as merely
    // available. On a change from "a" to "b", button "a" turns available, "b" turns equipped and
    // others stay as they are.
    if (!weapon || oldId == newId) return;
    if (oldId == weapon->id) {
        ShowAvailable();
    } else if (newId == weapon->id) {
        ShowEquipped();
    }
}

void WeaponSelectorButton::Subscribe() {
    unlockedEvent_ = WeaponsUserManager::OnWeaponUnlocked.Subscribe(*this, [this](const std::string& id) {
        if (weapon && id == weapon->id) ReadUnlockedState();
    });
    changeEvent_ = WeaponsUserManager::OnWeaponChange.Subscribe(
        *this, [this](const std::string& oldId, const std::string& newId) { OnWeaponChange(oldId, newId); });
    // With no money manager at this point the button still counts as subscribed, and its price
    // look does not follow the balance.
    if (auto* money = UserInfo::MoneyManagement()) {
        moneyEvent_ = money->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) {
            // Only a weapon still locked has a price to follow.
            if (locked_) ReadLockedState();
        });
    }
    hasEvents = true;
}

void WeaponSelectorButton::Unsubscribe() {
    WeaponsUserManager::OnWeaponUnlocked.Unsubscribe(unlockedEvent_);
    WeaponsUserManager::OnWeaponChange.Unsubscribe(changeEvent_);
    if (auto* money = UserInfo::MoneyManagement()) money->OnMoneyChange.Unsubscribe(moneyEvent_);
    hasEvents = false;
}
