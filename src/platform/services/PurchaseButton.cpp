#include "platform/services/PurchaseButton.h"

#include "platform/core/Log.h"
#include "platform/services/Store.h"

namespace engine::services {

const StoreProduct* PurchaseButton::Product() const {
    return productId.empty() ? nullptr : Store::Instance().GetProduct(productId);
}

void PurchaseButton::Purchase() {
    if (productId.empty()) return Log::Warning("A purchase button without a product was pressed");
    Store::Instance().InitiatePurchase(productId);
}

void PurchaseButton::OnCreated() {
    if (!button) button = Owner().GetComponent<Button>();
    Ref<PurchaseButton> self(this);
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->Purchase();
        });
    auto store = Store::Shared();
    store->OnPurchaseCompleted.Subscribe(*this, [self](const StorePurchase& purchase) {
        if (self && purchase.product.id == self->productId) self->onPurchaseComplete.Invoke(purchase);
    });
    store->OnPurchaseFailed.Subscribe(*this,
                                      [self](const StoreProduct& product, PurchaseFailureReason reason) {
                                          if (self && product.id == self->productId)
                                              self->onPurchaseFailed.Invoke(product, reason);
                                      });
    store->OnPurchasePending.Subscribe(*this, [self](const StoreProduct& product) {
        if (self && product.id == self->productId) self->onPurchasePending.Invoke(product);
    });
}

}  // namespace engine::services
