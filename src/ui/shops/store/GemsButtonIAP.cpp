/*
 * Fills one store button from a catalogue entry and the store's own product data. Setup looks the
 * product up by id and binds the purchase button, then UpdateUI draws from what was stored.
 */
#include "ui/shops/store/GemsButtonIAP.h"

#include "platform/localization/Localization.h"
#include "platform/services/Store.h"
#include "progression/money/MoneyHelper.h"

void GemsButtonIAP::Setup(const GemsIAPManager::GemsIAP& newInfo) {
    info = newInfo;
    // Looked up only here, so a later UpdateUI alone does not notice a product the store has
    // learned of since.
    product = engine::services::Store::Instance().GetProduct(info.id);
    if (purchaseBtn) purchaseBtn->Bind(info.id);
    UpdateUI();
}

void GemsButtonIAP::UpdateUI() {
    if (titleTxt) titleTxt->text = engine::Localization::Get(info.nameId);
    if (priceTxt) priceTxt->text = product ? product->priceText : "";
    if (gemsTxt) gemsTxt->text = Utilities::Shopping::MoneyHelper::CurrencyFormat(info.amount);
    if (icon) icon->color = info.image;
    if (purchaseBtn && purchaseBtn->button) purchaseBtn->button->SetInteractable(product != nullptr);
}
