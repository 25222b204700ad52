#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/services/IStore.h"
#include "platform/ui/Button.h"

namespace engine::services {

// A button of the app store bound to one product: a click starts its purchase, and the store's answers
// about that product come out of its events.
class PurchaseButton : public Component {
public:
    Ref<Button> button;  // the button of its object when empty
    std::string productId;
    BoundEvent<const StorePurchase&> onPurchaseComplete;
    BoundEvent<const StoreProduct&, PurchaseFailureReason> onPurchaseFailed;
    BoundEvent<const StoreProduct&> onPurchasePending;

    // Binds the button to another product.
    void Bind(std::string id) { productId = std::move(id); }
    // The product as the store sells it; null while the store does not know it.
    const StoreProduct* Product() const;
    void Purchase();

    void OnCreated() override;
};

}  // namespace engine::services
