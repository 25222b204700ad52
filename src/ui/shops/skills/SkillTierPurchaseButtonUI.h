#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "progression/skills/ImprovementInfo.h"
#include "progression/skills/SkillTierAsset.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

// A tier's buy button: purchased, next to buy (affordable or not) or locked behind an earlier tier.
// Buying checks the balance, owns the tier, charges it and reports the purchase to analytics; a charge
// that fails takes the tier back and tells the player.
class SkillTierPurchaseButtonUI : public engine::Component {
public:
    engine::Ref<UIAnimator> canPurchaseAnim, cantPurchaseAnim, purchasedAnim, lockedAnim;
    engine::Ref<engine::Button> purchaseBtn;
    engine::Ref<SyncedText> priceTxt, labelTxt;

    bool Purchased() const { return purchased; }
    bool Purchasing() const { return purchasing; }

    void Setup(const SkillTierAsset* tier);
    void Purchase();

private:
    void Reread();
    void LookUpdate();

    const SkillTierAsset* currentTier = nullptr;
    const SkillTierAsset* tierToPurchase = nullptr;
    const SkillTierAsset* tier = nullptr;
    bool purchasing = false;
    bool purchased = false;
    ImprovementInfo textInfo{"skills.unlock_tier", "TIER", 0.0f};
};
