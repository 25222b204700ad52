#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/PurchaseButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/store/GemsIAPManager.h"

// One product of the gems store: its name, gems, picture and store price, and the store's purchase
// button bound to it. Until the store knows the product the button stays off and shows no price.
class GemsButtonIAP : public engine::Component {
public:
    GemsIAPManager::GemsIAP info;
    engine::Ref<engine::Label> titleTxt, gemsTxt, priceTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::services::PurchaseButton> purchaseBtn;
    const engine::services::StoreProduct* product = nullptr;

    void Setup(const GemsIAPManager::GemsIAP& info);
    void UpdateUI();
};
