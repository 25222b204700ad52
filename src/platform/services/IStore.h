#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace engine::services {

// A product of the app store as the store knows it, with its price in the player's currency.
struct StoreProduct {
    std::string id;
    std::string title;      // the store's own name of it, localised
    std::string priceText;  // the localised price ("1,99 €")
    double price = 0.0;     // the same as a number
    std::string currency;   // ISO code ("EUR")
};

// One completed payment; `purchaseId` is the store's id of that purchase (the same purchase can be
// reported more than once, never with another id).
struct StorePurchase {
    StoreProduct product;
    std::string purchaseId;
};

enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
std::string PurchaseFailureReasonName(PurchaseFailureReason reason);

// The in-app purchase layer: the product list and the purchase of a product. Answers arrive on the main
// thread, later than the call that causes them.
class IStore {
public:
    virtual ~IStore() = default;
    Event<const StorePurchase&> OnPurchaseCompleted;
    Event<const StoreProduct&, PurchaseFailureReason> OnPurchaseFailed;
    // The payment was accepted for later (the bank or a parent still has to agree); a completion or a
    // failure follows.
    Event<const StoreProduct&> OnPurchasePending;

    virtual const std::vector<StoreProduct>& Products() const = 0;
    // Null for a product the store does not sell.
    virtual const StoreProduct* GetProduct(const std::string& id) const = 0;
    // Starts the store's payment of the product; one purchase at a time.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual bool PurchaseInProgress() const = 0;
};

}  // namespace engine::services
