#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/IStore.h"

// The gems store screen's listener of the purchase buttons: log lines, and the restore-purchases
// button that only the other phone platform has.
class StoreManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> restorePruchaseBtn;
    const std::string gems_1 = "com.quillmoss.tuskvale.gems_1";

    void OnCreated() override;
    void OnPurchaseComplete(const engine::services::StoreProduct& product);
    void OnPurchaseFailed(const engine::services::StoreProduct& product,
                          engine::services::PurchaseFailureReason reason);
};
