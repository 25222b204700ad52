/*
 * Follows the current weapon and shows what its next upgrade costs and improves. A weapon change
 * runs WeaponChange, which finds the weapon's line and level; ReadNext then asks the saver for the
 * level to buy, and ApplyNext shows it and has PriceState compare its cost with the player's
 * money. toPurchase is the shared state: null means there is nothing to buy, and Purchase refuses.
 * The purchaser pointer is set in OnFirstTick, before the subscriptions that rely on it.
 */
#include "ui/shops/weapons/CurrentWeaponUI.h"

#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/user/UserInfo.h"
#include "platform/localization/Localization.h"
#include "platform/services/Analytics.h"
#include "progression/money/MoneyHelper.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/weapons/WeaponPurchasableLevel.h"
#include "progression/weapons/WeaponsManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/weapons/WeaponIcon.h"

using shops::SetLook;

void CurrentWeaponUI::OnFirstTick() {
    WeaponsManager& weapons = WeaponsManager::Instance();
    purchaser = &weapons.PurchaseManager;
    weapons.OnWeaponChange.Subscribe(
        *this, [this](const WeaponsManager::WeaponPtr&, const WeaponsManager::WeaponPtr& now) {
            WeaponChange(now);
        });
    purchaser->Saver()->OnContainerChange.Subscribe(*this, [this](const std::string& id, int32_t index) {
        if (!container || id != container->ContainerId) return;
        // Cleared before the new read, so the level just bought can't be pressed or repriced while
        // the answer is pending.
        toPurchase = nullptr;
        LevelText(index);
        ReadNext();
    });
    if (auto* money = UserInfo::MoneyManagement()) {
        money->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) {
            // Passes the member by reference; ApplyNext assigns it to itself, which leaves a
            // shared_ptr unchanged.
            if (toPurchase) ApplyNext(toPurchase);
        });
    }
    if (m_purchaseBtn) {
        engine::Ref<CurrentWeaponUI> self(this);
        m_purchaseBtn->onClick.AddListener([self] {
            if (self) self->Purchase();
        });
    }
    hasEvents = true;
    engine::Ref<CurrentWeaponUI> self(this);
    // The first weapon takes the same path as later changes, so the panel is filled without
    // waiting for one.
    WeaponsManager::GetCurrentWeapon(
        [self](const WeaponsManager::WeaponPtr& weapon) {
            if (self) self->WeaponChange(weapon);
        },
        {}, false);
    if (m_currentWeaponAnim) {
        // Second half of the picture swap: once the old picture is hidden, the new one is put in
        // and shown. The end of the showing needs no work.
        m_currentWeaponAnim->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
            if (shown) return;
            SetImage();
            m_currentWeaponAnim->Show();
        });
    }
}

void CurrentWeaponUI::SetImage() {
    shops::weapons::ShowIcon(m_image.Get(), currentWeapon);
    if (nameTxt) nameTxt->text = currentWeapon ? engine::Localization::Get(currentWeapon->nameId) : "";
}

// With the animation showing, this only starts the hiding and the finish handler swaps the
// picture; otherwise the swap is immediate.
void CurrentWeaponUI::ChangeWeaponImageWithAnimation() {
    if (m_currentWeaponAnim && m_currentWeaponAnim->Showing()) {
        m_currentWeaponAnim->Hide();  // the swap follows once hidden
    } else {
        SetImage();
        SetLook(m_currentWeaponAnim, true);
    }
}

void CurrentWeaponUI::WeaponChange(const std::shared_ptr<WeaponInfoBase>& current) {
    // Has to be read before currentLevel is overwritten below, as it is the only record of the
    // weapon shown so far.
    const std::shared_ptr<WeaponInfoBase> previous =
        currentLevel ? shops::weapons::WeaponOf(currentLevel) : nullptr;
    currentWeapon = current;
    // Two levels of a line with the same icon name keep the picture as it is, with no fade.
    // currentWeapon is set first because SetImage reads it, possibly only after the fade.
    if (!currentLevel || !previous || !current || previous->icon != current->icon)
        ChangeWeaponImageWithAnimation();
    auto [line, level] = purchaser->FindItem(current ? current->id : std::string());
    container = line;
    currentLevel = level;
    toPurchase = nullptr;
    if (!container || !currentLevel) {
        // A weapon outside every line: its picture, nothing to upgrade.
        SetLook(m_hasLevelAnim, false);
        if (levelTxt) levelTxt->text = "";
        return;
    }
    LevelText(currentLevel->LevelIndex);
    ReadNext();
}

// Needs a non-null container; both callers check it and clear toPurchase before calling.
void CurrentWeaponUI::ReadNext() {
    engine::Ref<CurrentWeaponUI> self(this);
    purchaser->Saver()->GetContainerLevelToPurchase(container->ContainerId,
                                                    [self](const Level& next) {
                                                        if (self) self->ApplyNext(next);
                                                    },
                                                    {});
}

void CurrentWeaponUI::ApplyNext(const Level& next) {
    // No next level: the level look goes off and the improvements are emptied.
    if (!next) {
        SetLook(m_hasLevelAnim, false);
        if (improvementsUI) improvementsUI->ChangeImprovements({});
        return;
    }
    toPurchase = next;
    if (priceLabel) priceLabel->SetText(shops::MoneyPrice(next->Cost()));
    SetLook(m_hasLevelAnim, true);
    if (improvementsUI) {
        std::vector<ImprovementInfo> texts;
        // A level of another type gives an empty list, which clears the lines of the previous one.
        if (auto level = std::dynamic_pointer_cast<WeaponPurchasableLevel>(next)) {
            for (const auto& improvement : level->Improvements())
                texts.push_back(improvement->ImprovementText());
        }
        improvementsUI->ChangeImprovements(std::move(texts));
    }
    PriceState();
}

void CurrentWeaponUI::PriceState() {
    auto* money = UserInfo::MoneyManagement();
    if (!money) return;
    engine::Ref<CurrentWeaponUI> self(this);
    money->GetCurrentAmount(
        [self](const mpz_class& amount) {
            // The amount arrives through a callback, and toPurchase may have been cleared by then.
            if (!self || !self->toPurchase) return;
            // Having exactly the price is enough: 500 against a cost of 500 lights the
            // can-purchase look, 499 the other one.
            const bool can = amount >= self->toPurchase->Cost();
            SetLook(self->m_canPurchaseAnim, can);
            SetLook(self->m_cantPurchaseAnim, !can);
        },
        {});
}

// Levels count from 0 in the data and from 1 on screen, so index 0 reads as level 1.
void CurrentWeaponUI::LevelText(int32_t index) {
    if (levelTxt)
        levelTxt->text =
            ImprovementInfo("menu.weapons.level", "WEAPON_LEVEL", std::to_string(index + 1)).Text();
}

void CurrentWeaponUI::Purchase() {
    auto* money = UserInfo::MoneyManagement();
    // The purchasing flag stops a second press from charging again before the first purchase has
    // answered; both callbacks clear it.
    if (!toPurchase || !container || !money || purchasing || toPurchase->Cost() > UserInfo::Money()) return;
    purchasing = true;
    // Copied now because the change event of the bought line clears toPurchase, while the success
    // callback still needs the cost.
    const mpz_class cost = toPurchase->Cost();
    engine::Ref<CurrentWeaponUI> self(this);
    money->Purchase(
        *purchaser, container->ContainerId,
        [self, cost](const std::string& id) {
            if (self) self->purchasing = false;
            // Outside the self check, so the bought level becomes the current weapon even if the
            // panel was destroyed meanwhile.
            WeaponsManager::SetCurrentWeapon(id, {}, {});
            engine::services::Analytics::Instance().NewResourceEvent(
                engine::services::ResourceFlowType::Source, "money", static_cast<float>(cost.get_d()),
                "weapon", id);
        },
        [self] {
            if (self) self->purchasing = false;
            ShopNotice::Post("shop.error.purchase");
        });
}
