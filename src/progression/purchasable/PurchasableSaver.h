#pragma once
#include <functional>
#include <string>

#include "persistence/savers/DocumentSaver.h"
#include "progression/purchasable/PurchaseSaveData.h"

namespace Utilities::Shopping {

// The one-shot purchases of one kind, under the record key `fileName` of the current user's document.
class PurchasableSaver : public Utilities::Saves::DocumentSaver<PurchaseSaveData_v1> {
public:
    // `alwaysUseNetwork` has no effect.
    PurchasableSaver(const std::string& fileName, bool alwaysUseNetwork);

    // Appends the id (also when it is there already) and saves; a failed save takes it out again.
    void Purchase(const std::string& id, std::function<void()> onDone, std::function<void()> onError);
    // Removes the last entry of the id (nothing to remove is no error).
    void Withdraw(const std::string& id, std::function<void()> onDone, std::function<void()> onError);
    void GetPurchaseStatus(const std::string& id, std::function<void(bool)> onDone,
                           std::function<void()> onError);
};

}  // namespace Utilities::Shopping
