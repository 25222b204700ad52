#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Utilities::Shopping {

class PurchasableSaver;

// Anything the player can buy once. Ownership is the item's id in its saver's purchases record; the
// balances charge the price after the item is granted.
class Purchasable {
public:
    virtual ~Purchasable() = default;

    bool IsPurchased = false;
    // Whether IsPurchased has been loaded from the record (not stored).
    bool broughtStatus = false;

    virtual std::string Id() const = 0;
    // The money price.
    virtual mpz_class Cost() const = 0;
    // The gems price; -1 when the item has none.
    virtual int32_t PremiumCost() const = 0;
    virtual bool CanBePurchased() const { return !IsPurchased; }
    // Null for an item whose ownership is kept elsewhere (the levels of a container).
    virtual PurchasableSaver* Saver() = 0;
    // Records the item as owned, then marks it purchased.
    virtual void Purchase(std::function<void()> onDone, std::function<void()> onError);
    // Takes a purchase back (a charge that failed after it): one of its ids leaves the record, then the
    // item is no longer marked purchased.
    virtual void Withdraw(std::function<void()> onDone, std::function<void()> onError);
    // A known purchase answers at once; a status of false is asked of the record every time.
    virtual void GetPurchasedStatus(std::function<void(bool)> onDone, std::function<void()> onError);

    // Forgets the loaded status.
    void Reset() { broughtStatus = false; }
};

}  // namespace Utilities::Shopping
