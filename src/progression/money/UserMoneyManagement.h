#pragma once
#include <gmpxx.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "progression/money/UserMoneySaver.h"

namespace Utilities::Shopping {

class Purchasable;
class PurchasableLevelBase;
class PurchasableLevelsManagerBase;

// One balance of the current user (money, or gems when `usePremiumCost`), an arbitrary-size integer
// that may go below zero. Every operation answers through its callbacks; with the local store before
// it returns. Purchases grant first and charge second.
class UserMoneyManagement {
public:
    using AmountCallback = UserMoneySaver::AmountCallback;
    using Error = UserMoneySaver::Error;

    // `fileName` is the record key; `fileToRecover` the older one-file balance to convert once.
    // Starts loading at once; `onInitialAmount` gets the amount when that load succeeds, and again
    // after every GetCurrentAmount (it keeps a mirror of the balance).
    UserMoneyManagement(const std::string& fileName, bool useNetwork, AmountCallback onInitialAmount,
                        bool isPremium, std::optional<std::string> fileToRecover);

    // (old, new), after every change and after a change of user (old = 0 then).
    engine::Event<mpz_class, mpz_class> OnMoneyChange;
    const bool usePremiumCost;
    UserMoneySaver& Saver() { return *saver; }

    void GetCurrentAmount(AmountCallback onDone, Error onError);
    void AddMoney(const mpz_class& amount, AmountCallback onDone, Error onError);
    void RemoveMoney(const mpz_class& amount, AmountCallback onDone, Error onError);
    void SetMoney(const mpz_class& amount, AmountCallback onDone, Error onError);
    // The amount, errors unreported.
    void Reload(AmountCallback amountCallback);

    // An item without a price on this balance (-1), or one the balance cannot pay, is refused with an
    // error and granted nothing. A charge that fails after the grant takes the grant back, so the item
    // and its price stand together or not at all.
    void Purchase(Purchasable& item, std::function<void()> onDone, Error onError);
    // Unlocks the container's next level, then charges it; onDone gets the level's id. Refused and
    // undone as the purchase of an item is.
    void Purchase(PurchasableLevelsManagerBase& item, const std::string& containerId,
                  std::function<void(const std::string&)> onDone, Error onError);
    // Whether the item's money price is at most the amount (on both balances).
    void CanPurchase(Purchasable& item, std::function<void(bool)> onDone, Error onError);

    // The charge of something `undo` can take back: removes `price`; when that fails, runs undo and
    // then onError (also when the undo fails, which is logged).
    void ChargeOrUndo(const mpz_class& price, std::function<void(std::function<void()>, Error)> undo,
                      AmountCallback onDone, Error onError);
    // Calls onDone when the balance covers `price`, else logs the refusal and calls onError.
    void RequireAmount(const mpz_class& price, const std::string& what, std::function<void()> onDone,
                       Error onError);

    // The item's price on this balance.
    mpz_class PriceOf(const Purchasable& item) const;

private:
    std::unique_ptr<UserMoneySaver> saver;
    AmountCallback onAmount_;
    engine::Subscription relay_;
};

}  // namespace Utilities::Shopping
