/*
 * Buys, withdraws and looks up one item through its saver, keeping the last known answer in
 * IsPurchased and broughtStatus. The flags change inside the saver's success callbacks, so a
 * failed request leaves them as they were.
 */
#include "progression/purchasable/Purchasable.h"

#include <utility>

#include "persistence/Lifetime.h"
#include "platform/core/Log.h"
#include "progression/purchasable/PurchasableSaver.h"

namespace Utilities::Shopping {

void Purchasable::Purchase(std::function<void()> onDone, std::function<void()> onError) {
    PurchasableSaver* saver = Saver();
    if (!saver) {
        engine::Log::Error("The item '" + Id() + "' cannot be bought on its own");
        Utilities::Saves::CallIfSet(onError);
        return;
    }
    saver->Purchase(
        Id(),
        [this, onDone] {
            // The callback holds a plain pointer, so the item must outlive the request.
            // broughtStatus is not touched: if it was false, the next status query still asks the
            // record.
            IsPurchased = true;
            Utilities::Saves::CallIfSet(onDone);
        },
        std::move(onError));
}

void Purchasable::Withdraw(std::function<void()> onDone, std::function<void()> onError) {
    PurchasableSaver* saver = Saver();
    if (!saver) return Utilities::Saves::CallIfSet(onError);
    saver->Withdraw(
        Id(),
        [this, onDone] {
            IsPurchased = false;
            // Clearing the loaded mark as well sends the next status query back to the record.
            broughtStatus = false;
            Utilities::Saves::CallIfSet(onDone);
        },
        std::move(onError));
}

void Purchasable::GetPurchasedStatus(std::function<void(bool)> onDone, std::function<void()> onError) {
    if (broughtStatus && IsPurchased) {
        Utilities::Saves::CallIfSet(onDone, true);
        return;
    }
    PurchasableSaver* saver = Saver();
    if (!saver) {
        Utilities::Saves::CallIfSet(onError);
        return;
    }
    saver->GetPurchaseStatus(
        Id(),
        [this, onDone](bool purchased) {
            broughtStatus = true;
            IsPurchased = purchased;
            Utilities::Saves::CallIfSet(onDone, purchased);
        },
        std::move(onError));
}

}  // namespace Utilities::Shopping
