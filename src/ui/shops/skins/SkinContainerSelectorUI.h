#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "ui/UIAnimator.h"

class SkinInfo;

// The button of one owned skin line: its highest owned skin's picture; pressing it makes that skin
// current. Lit while the current skin belongs to the line.
class SkinContainerSelectorUI : public engine::Component {
public:
    engine::Ref<engine::Button> m_selectBtn;
    engine::Ref<UIAnimator> m_selectedAnim, m_unlockedAnim;
    engine::Ref<engine::SceneObject> m_icon;  // holds the picture
    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;

    bool IsSelected() const { return isSelected; }
    bool SettingSkin() const { return settingSkin; }

    void OnCreated() override;
    void Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container);
    void SelectSkin();

private:
    void SkinChange(const std::shared_ptr<SkinInfo>& old, const std::shared_ptr<SkinInfo>& now);
    void UpdateIcon();

    bool isSelected = false;
    bool settingSkin = false;
};
