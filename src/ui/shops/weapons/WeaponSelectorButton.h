#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

class WeaponInfoBase;
class WeaponsPurchsable;

// The older weapon button: one weapon of the single-weapon ownership, selected when unlocked and bought
// once with money otherwise. Its looks follow unlocks, weapon changes and the money balance.
class WeaponSelectorButton : public engine::Component {
public:
    std::shared_ptr<WeaponInfoBase> weapon;
    engine::Ref<engine::Button> buyButton, selectButton;
    engine::Ref<engine::SceneObject> image;  // holds the weapon's icon
    engine::Ref<SyncedText> moneyAmount;
    bool unlocking = false;
    bool hasEvents = false;
    engine::Ref<UIAnimator> m_availableAnim, m_equipedAnim, m_purchasableAnim, m_cantPurchaseAnim,
        m_lockedAnim, m_unlockedAnim;
    std::shared_ptr<WeaponsPurchsable> purchasable;

    void Setup(std::shared_ptr<WeaponInfoBase> shown);
    // Whether the current weapon id is this button's weapon.
    bool IsCurrentWeapon() const;
    void Buy();

    void OnRemoved() override;

private:
    void ReadUnlockedState();
    void ReadLockedState();
    void ShowAvailable(bool skip = false) { ShowSelected(false, skip); }
    void ShowEquipped(bool skip = false) { ShowSelected(true, skip); }
    void ShowPurchasable(bool skip = false) { ShowBuyable(true, skip); }
    void ShowCantPurchase(bool skip = false) { ShowBuyable(false, skip); }
    void ShowSelected(bool equipped, bool skip);
    void ShowBuyable(bool canBuy, bool skip);
    void ShowUnlocked(bool unlocked, bool skip);
    // Shows or hides the look, jumping to its end state when asked, or when this button or the look is
    // not active in the scene.
    void ShowOrSkip(const engine::Ref<UIAnimator>& look, bool show, bool skip);
    void OnWeaponChange(const std::string& oldId, const std::string& newId);
    void Subscribe();
    void Unsubscribe();

    bool locked_ = false;
    engine::Subscription unlockedEvent_, changeEvent_, moneyEvent_;
    engine::Subscription buyClick_, selectClick_;
};
