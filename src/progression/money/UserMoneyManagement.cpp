#include "progression/money/UserMoneyManagement.h"

#include <utility>

#include "persistence/Lifetime.h"
#include "platform/core/Log.h"
#include "progression/purchasable/Purchasable.h"
#include "progression/purchasable/PurchasableLevelsManagerBase.h"

namespace Utilities::Shopping {

using Utilities::Saves::CallIfSet;

UserMoneyManagement::UserMoneyManagement(const std::string& fileName, bool useNetwork,
                                         AmountCallback onInitialAmount, bool isPremium,
                                         std::optional<std::string> fileToRecover)
    : usePremiumCost(isPremium),
      saver(std::make_unique<UserMoneySaver>(fileName, useNetwork, std::move(fileToRecover))),
      onAmount_(std::move(onInitialAmount)) {
    relay_ = saver->OnMoneyChange.Subscribe(
        [this](const mpz_class& old, const mpz_class& now) { OnMoneyChange.Invoke(old, now); });
    GetCurrentAmount({}, {});
}

void UserMoneyManagement::GetCurrentAmount(AmountCallback onDone, Error onError) {
    saver->Load(
        [this, onDone](UserMoneySaver::Record record) {
            const mpz_class amount = record->_amount.Amount();
            CallIfSet(onAmount_, amount);
            CallIfSet(onDone, amount);
        },
        std::move(onError));
}

void UserMoneyManagement::AddMoney(const mpz_class& amount, AmountCallback onDone, Error onError) {
    saver->AddMoney(amount, std::move(onDone), std::move(onError));
}

void UserMoneyManagement::RemoveMoney(const mpz_class& amount, AmountCallback onDone, Error onError) {
    saver->RemoveMoney(amount, std::move(onDone), std::move(onError));
}

void UserMoneyManagement::SetMoney(const mpz_class& amount, AmountCallback onDone, Error onError) {
    saver->SetMoney(amount, std::move(onDone), std::move(onError));
}

void UserMoneyManagement::Reload(AmountCallback amountCallback) {
    GetCurrentAmount(std::move(amountCallback), {});
}

mpz_class UserMoneyManagement::PriceOf(const Purchasable& item) const {
    return usePremiumCost ? mpz_class(item.PremiumCost()) : item.Cost();
}

void UserMoneyManagement::Purchase(Purchasable& item, std::function<void()> onDone, Error onError) {
    const mpz_class price = PriceOf(item);
    if (price < 0) {
        engine::Log::Error("The item '" + item.Id() +
                           "' has no price in this currency and cannot be bought with it");
        return CallIfSet(onError);
    }
    item.Purchase(
        [this, price, onDone, onError] {
            RemoveMoney(
                price, [onDone](const mpz_class&) { CallIfSet(onDone); }, onError);
        },
        onError);
}

void UserMoneyManagement::Purchase(PurchasableLevelsManagerBase& item, const std::string& containerId,
                                   std::function<void(const std::string&)> onDone, Error onError) {
    PurchasableLevelsSaver* levels = item.Saver();
    if (!levels) return CallIfSet(onError);
    // The price is known before anything is owned: a level without one is never granted.
    levels->GetContainerLevelToPurchase(
        containerId,
        [this, levels, containerId, onDone, onError](PurchasableLevelsSaver::Level next) {
            if (next && PriceOf(*next) < 0) {
                engine::Log::Error("The level '" + next->Id() +
                                   "' has no price in this currency and cannot be bought with it");
                return CallIfSet(onError);
            }
            levels->UnlockNextLevel(
                containerId,
                [this, onDone, onError](PurchasableLevelsSaver::Container,
                                        PurchasableLevelsSaver::Level level) {
                    const std::string id = level->Id();
                    RemoveMoney(
                        PriceOf(*level), [onDone, id](const mpz_class&) { CallIfSet(onDone, id); }, onError);
                },
                onError);
        },
        onError);
}

void UserMoneyManagement::CanPurchase(Purchasable& item, std::function<void(bool)> onDone, Error onError) {
    const mpz_class cost = item.Cost();
    GetCurrentAmount([cost, onDone](const mpz_class& amount) { CallIfSet(onDone, cost <= amount); },
                     std::move(onError));
}

}  // namespace Utilities::Shopping
