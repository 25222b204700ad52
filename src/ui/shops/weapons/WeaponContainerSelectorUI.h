#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "ui/UIAnimator.h"

class WeaponInfoBase;
class WeaponsPurchasableManager;

// One owned weapon line in the selection menu: pressing it makes its owned level the current weapon;
// lit while the current weapon belongs to the line. It leaves when the line leaves the record.
class WeaponContainerSelectorUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_icon;  // holds the icon
    engine::Ref<UIAnimator> m_unlockedAnim, m_selectedAnim, m_showingAnim;
    engine::Ref<engine::Button> m_selectButton;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;

    bool IsSelected() const { return isSelected; }
    bool SettingWeapon() const { return settingWeapon; }

    void Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line);
    void SelectWeapon();

private:
    void WeaponChange(const std::shared_ptr<WeaponInfoBase>& old, const std::shared_ptr<WeaponInfoBase>& now);
    bool Belongs(const std::shared_ptr<WeaponInfoBase>& weapon) const;
    void Removed();
    engine::Routine DestroyLater();

    WeaponsPurchasableManager* purchaser = nullptr;
    engine::Subscription click_;
    bool isSelected = false;
    bool settingWeapon = false;
};
