#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

class WeaponsPurchasableManager;

// A weapon line in the shop: bought by buying its first level, which becomes the current weapon.
// Shown only while the line is offered (always, never, or once unlocked).
class WeaponPurchaserUI : public engine::Component {
public:
    engine::Ref<UIAnimator> m_purchasedAnim, m_canPurchaseAnim, m_cantPurchaseAnim;
    engine::Ref<engine::Button> purchaseBtn;
    engine::Ref<engine::SceneObject> m_icon;  // holds the icon
    engine::Ref<SyncedText> m_priceLabel;
    engine::Ref<engine::Label> nameTxt;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;

    bool BuyingWeapon() const { return buyingWeapon; }

    void Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line);
    void PurchaseWeapon();

private:
    void ReadState();
    void PurchasedState();
    void PurchaseState();

    WeaponsPurchasableManager* purchaser = nullptr;
    bool buyingWeapon = false;
};
