#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

class SkinInfo;

// The current skin's line: a selector per level and the purchase of the line's next level with gems,
// through the confirmation dialog. A failed purchase leaves everything as it was and tells the player.
class CurrentSkinSelectorUI : public engine::Component {
public:
    using Level = Utilities::Shopping::PurchasableLevelContainer::Level;
    engine::Ref<UIAnimator> m_buyNextLevelAnim, m_lockNextLevelAnim, m_levelsSelectorAnim;
    engine::Ref<engine::Button> m_buyNextLevelBtn;
    engine::Ref<SyncedText> priceLabel;
    engine::Template m_levelSelectorUITemplate;  // a SkinLevelSelectorUI
    engine::Ref<engine::SceneObject> m_selectorsContainer;

    const Level& ToPurchase() const { return toPurchase; }
    const std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer>& Container() const {
        return container;
    }

    void OnFirstTick() override;
    void OpenPurchaseDialog();
    void Purchase(std::function<void()> done, std::function<void()> error);
    void UI_NoLevels() { SetLevelSelectors(false); }
    void UI_MultipleLevels() { SetLevelSelectors(true); }
    void UI_Purchased();

private:
    void HandleSkin(const std::shared_ptr<SkinInfo>& now);
    void ReadNextLevel();
    void BuyLook();
    void SetLevelSelectors(bool shown);

    Level currentLevel, toPurchase;
    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;
    std::shared_ptr<SkinInfo> currentSkin;
    bool hasEvents = false;
};
