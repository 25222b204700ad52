/*
 * Turns the outcome of a store purchase into log lines and hides the restore button at creation;
 * the handlers here change no balance or other state.
 */
#include "ui/shops/store/StoreManager.h"

#include "platform/core/Log.h"

void StoreManager::OnCreated() {
    // Android restores purchases by itself.
    if (restorePruchaseBtn) restorePruchaseBtn->SetActive(false);
}

void StoreManager::OnPurchaseComplete(const engine::services::StoreProduct& product) {
    engine::Log::Info("Inicio de compra");
    engine::Log::Info("Proceso de compra de " + product.id);
    // Compares the whole product id, so other products get just the two lines above.
    if (product.id == gems_1) engine::Log::Info("Compa exitos de " + product.id);
}

void StoreManager::OnPurchaseFailed(const engine::services::StoreProduct& product,
                                    engine::services::PurchaseFailureReason reason) {
    engine::Log::Error("Purchase of " + product.id + " failed to " +
                       engine::services::PurchaseFailureReasonName(reason));
}
