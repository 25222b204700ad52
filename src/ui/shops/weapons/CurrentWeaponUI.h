#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "ui/UIAnimator.h"
#include "ui/shops/weapons/ChangeImprovementsUI.h"
#include "ui/widgets/SyncedText.h"

class WeaponInfoBase;
class WeaponsPurchasableManager;

// The current weapon's panel: its icon and level, the next level's price and improvements, and the
// upgrade, which owns the next level, charges it and makes it the current weapon.
class CurrentWeaponUI : public engine::Component {
public:
    using Level = Utilities::Shopping::PurchasableLevelContainer::Level;
    engine::Ref<UIAnimator> m_currentWeaponAnim, m_hasLevelAnim, m_canPurchaseAnim, m_cantPurchaseAnim;
    engine::Ref<engine::SceneObject> m_image;  // holds the icon
    engine::Ref<engine::Button> m_purchaseBtn;
    engine::Ref<SyncedText> priceLabel;
    engine::Ref<ChangeImprovementsUI> improvementsUI;
    engine::Ref<engine::Label> levelTxt, nameTxt;

    const Level& ToPurchase() const { return toPurchase; }
    const Level& CurrentLevel() const { return currentLevel; }
    bool Purchasing() const { return purchasing; }

    void OnFirstTick() override;
    void Purchase();
    void ChangeWeaponImageWithAnimation();

private:
    void WeaponChange(const std::shared_ptr<WeaponInfoBase>& current);
    void ReadNext();
    void ApplyNext(const Level& next);
    void PriceState();
    void LevelText(int32_t index);
    void SetImage();

    WeaponsPurchasableManager* purchaser = nullptr;
    Level currentLevel, toPurchase;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;
    std::shared_ptr<WeaponInfoBase> currentWeapon;
    bool purchasing = false;
    bool hasEvents = false;
};
