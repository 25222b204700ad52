/*
 * Builds purchases and price checks on top of one saver's balance. Reads and changes are passed to
 * the saver, and its change event is raised again as this object's own. A purchase is a chain of
 * callbacks: find the price, check that the balance covers it, grant, then charge. A refusal
 * before the grant goes straight to onError, while a failed charge first runs the undo that the
 * purchase supplied.
 */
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
    // Subscribed before the first load, so an event raised while that load runs is already passed
    // on. The subscription is the last member and so is destroyed before the saver it listens to.
    relay_ = saver->OnMoneyChange.Subscribe(
        [this](const mpz_class& old, const mpz_class& now) { OnMoneyChange.Invoke(old, now); });
    // With both callbacks empty, the amount reaches only the initial-amount callback, and a failed
    // load is not reported to the creator.
    GetCurrentAmount({}, {});
}

void UserMoneyManagement::GetCurrentAmount(AmountCallback onDone, Error onError) {
    saver->Load(
        [this, onDone](UserMoneySaver::Record record) {
            const mpz_class amount = record->_amount.Amount();
            // The mirror is updated before the caller is answered, so code in onDone that reads
            // the mirror sees the same amount.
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

// A negative result means that the item has no price on this balance. Callers must test for it
// before they check the amount or charge.
mpz_class UserMoneyManagement::PriceOf(const Purchasable& item) const {
    return usePremiumCost ? mpz_class(item.PremiumCost()) : item.Cost();
}

void UserMoneyManagement::ChargeOrUndo(const mpz_class& price,
                                       std::function<void(std::function<void()>, Error)> undo,
                                       AmountCallback onDone, Error onError) {
    // The undo hangs on the error callback of the removal, so it runs only when the charge failed.
    // onError waits until the undo has answered, and is called once whether the undo worked or
    // not.
    RemoveMoney(price, std::move(onDone), [undo, onError] {
        engine::Log::Error("A purchase could not be charged; what it granted is taken back");
        // Without an undo there is nothing to take back, and the failure is reported at once.
        if (!undo) return CallIfSet(onError);
        undo([onError] { CallIfSet(onError); },
             [onError] {
                 engine::Log::Error("A purchase that could not be charged could not be taken back either");
                 CallIfSet(onError);
             });
    });
}

void UserMoneyManagement::RequireAmount(const mpz_class& price, const std::string& what,
                                        std::function<void()> onDone, Error onError) {
    GetCurrentAmount(
        [price, what, onDone, onError](const mpz_class& amount) {
            // A balance equal to the price passes: 100 pays for 100 and leaves 0. Nothing is
            // deducted here; the charge is a separate, later step.
            if (amount < price) {
                engine::Log::Info("'" + what + "' costs " + price.get_str() + ", more than the balance " +
                                  amount.get_str() + "; not bought");
                return CallIfSet(onError);
            }
            CallIfSet(onDone);
        },
        onError);
}

// The item is held by reference in the callbacks, so it must stay alive until one of them has
// answered.
void UserMoneyManagement::Purchase(Purchasable& item, std::function<void()> onDone, Error onError) {
    const mpz_class price = PriceOf(item);
    // Must come before the amount check: a balance of 0 is not less than -1, so the item would be
    // granted, and removing -1 would add 1 to the balance.
    if (price < 0) {
        engine::Log::Error("The item '" + item.Id() +
                           "' has no price in this currency and cannot be bought with it");
        return CallIfSet(onError);
    }
    RequireAmount(
        price, item.Id(),
        [this, &item, price, onDone, onError] {
            item.Purchase(
                [this, &item, price, onDone, onError] {
                    // Reached only once the item reports its purchase as done; Withdraw is the
                    // step that reverses that grant if the charge fails.
                    ChargeOrUndo(
                        price,
                        [&item](std::function<void()> done, Error error) { item.Withdraw(done, error); },
                        [onDone](const mpz_class&) { CallIfSet(onDone); }, onError);
                },
                onError);
        },
        onError);
}

void UserMoneyManagement::Purchase(PurchasableLevelsManagerBase& item, const std::string& containerId,
                                   std::function<void(const std::string&)> onDone, Error onError) {
    PurchasableLevelsSaver* levels = item.Saver();
    if (!levels) return CallIfSet(onError);
    // The price is known before anything is owned: a level without one, or one the balance cannot pay,
    // is never granted.
    levels->GetContainerLevelToPurchase(
        containerId,
        [this, levels, containerId, onDone, onError](PurchasableLevelsSaver::Level next) {
            if (!next) {
                engine::Log::Error("The container '" + containerId + "' has no level left to buy");
                return CallIfSet(onError);
            }
            const mpz_class price = PriceOf(*next);
            // The same test as for items, made before the unlock, so that a negative price never
            // reaches the charge.
            if (price < 0) {
                engine::Log::Error("The level '" + next->Id() +
                                   "' has no price in this currency and cannot be bought with it");
                return CallIfSet(onError);
            }
            // The level the container returns to if the charge fails, worked out before the
            // unlock: when the next level has index 3, the container goes back to 2.
            const int32_t previous = next->LevelIndex - 1;
            RequireAmount(
                price, next->Id(),
                [this, levels, containerId, price, previous, onDone, onError] {
                    levels->UnlockNextLevel(
                        containerId,
                        [this, levels, containerId, price, previous, onDone, onError](
                            PurchasableLevelsSaver::Container, PurchasableLevelsSaver::Level level) {
                            // Taken from the answer of the unlock, not from the earlier look-up,
                            // so onDone names the level that was really unlocked.
                            const std::string id = level->Id();
                            ChargeOrUndo(
                                price,
                                [levels, containerId, previous](std::function<void()> done, Error error) {
                                    levels->RestoreContainerLevel(containerId, previous, done, error);
                                },
                                [onDone, id](const mpz_class&) { CallIfSet(onDone, id); }, onError);
                        },
                        onError);
                },
                onError);
        },
        onError);
}

void UserMoneyManagement::CanPurchase(Purchasable& item, std::function<void(bool)> onDone, Error onError) {
    // Read before the load, so the item itself is not needed when the amount arrives.
    const mpz_class cost = item.Cost();
    GetCurrentAmount([cost, onDone](const mpz_class& amount) { CallIfSet(onDone, cost <= amount); },
                     std::move(onError));
}

}  // namespace Utilities::Shopping
