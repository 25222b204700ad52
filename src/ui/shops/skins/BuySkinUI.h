#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "progression/skins/SkinInfo.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

// The shop card of one skin line: the picture and price of its next level, bought with gems through
// the confirmation dialog; purchased once every level is owned.
class BuySkinUI : public engine::Component {
public:
    using Level = Utilities::Shopping::PurchasableLevelContainer::Level;
    engine::Ref<UIAnimator> skinChangerAnim, purchaseAnim, purchaseLockedAnim, purchasedAnim;
    engine::Ref<engine::SceneObject> skinImage;  // holds the picture
    engine::Ref<SyncedText> price;
    bool usePremium = true;
    engine::Ref<engine::Button> purchaseBtn;
    SkinInfo::ThumbnailType thumbnailType = SkinInfo::ThumbnailType::Large;
    std::string containerId;  // the line it sells from its first tick, unless Setup bound one before

    const std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer>& PurchaseContainer() const {
        return container;
    }
    const Level& SkinToPurchase() const { return skinToPurchase; }
    bool ButtonBound() const { return bound_; }

    void OnFirstTick() override;
    void Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container);
    void OpenPurchaseDialog();
    void Purchase(std::function<void()> done, std::function<void()> error);

private:
    void Refresh();
    void SetPicture();
    void UpdateCard();
    int32_t Price() const;

    std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> container;
    Level skinToPurchase;
    bool hasEvents = false;
    bool bound_ = false;
};
