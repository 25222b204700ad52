/*
 * Offers the earned money in two ways: the claim button pays the stored amount through Pay, and
 * the duplicate button goes to the ad, for which RewardedAmount gives the doubled sum. Both work
 * on the amount that Show hands to ShowAmount.
 */
#include <fmt/format.h>

#include "match/results/UnlockMoneyScreen.h"

#include "app/services/AdsManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void UnlockMoneyScreen::OnCreated() {
    UnlockBalanceScreen::OnCreated();
    engine::Ref<UnlockMoneyScreen> self(this);
    if (unlockButton)
        unlockButton->onClick.AddListener([self] {
            if (self) self->HandleUnlock();
        });
    if (duplicateButton)
        duplicateButton->onClick.AddListener([self] {
            if (self) self->HandleDuplicate();
        });
}

void UnlockMoneyScreen::Show(std::shared_ptr<const UnlockableScreenUIBase::Args> args) {
    const auto* money = dynamic_cast<const Args*>(args.get());
    // An argument record of another kind, or none, is shown as an amount of 0.
    ShowAmount(money ? money->Amount : mpz_class(0));
}

void UnlockMoneyScreen::HandleUnlock() {
    if (Busy()) return;
    Pay(amount);
}

mpz_class UnlockMoneyScreen::RewardedAmount() {
    // The stored amount itself is doubled: 150 becomes 300 in the label and in the returned sum,
    // and a second call would make it 600.
    amount *= 2;
    if (moneyText) moneyText->text = Format(amount);
    return amount;
}

std::string UnlockMoneyScreen::Format(const mpz_class& value) const {
    return fmt::format("${}", UnlockBalanceScreen::Format(value));
}

Utilities::Shopping::UserMoneyManagement* UnlockMoneyScreen::Balance() const {
    return UserInfo::MoneyManagement();
}

RewardAdBase* UnlockMoneyScreen::Ad() const {
    AdsManager* ads = AdsManager::Instance.Get();
    return ads ? ads->duplicateCoinsAd.get() : nullptr;
}

engine::Button* UnlockMoneyScreen::AdButton() const {
    return duplicateButton.Get();
}
