#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "progression/skills/ImprovementInfo.h"
#include "progression/skills/SkillTierAsset.h"
#include "ui/UIAnimator.h"
#include "ui/shops/skills/SkillContainerUI.h"
#include "ui/shops/skills/SkillTierPurchaseButtonUI.h"
#include "ui/widgets/SyncedText.h"

// One tier's panel: its title, its buy button and a card per skill. Unlocked once owned; the tier next
// to buy shows its locked look, the tiers after it neither.
class SkillTierUI : public engine::Component {
public:
    engine::Ref<UIAnimator> lockedAnim, unlockedAnim;
    engine::Ref<SyncedText> title;
    engine::Ref<SkillTierPurchaseButtonUI> purchaseBtn;
    engine::Template cardTemplate;  // a SkillContainerUI
    engine::Ref<engine::SceneObject> container;
    std::vector<engine::Ref<SkillContainerUI>> containersUI;

    const SkillTierAsset* Tier() const { return tier; }
    bool Purchased() const { return purchased; }

    void Setup(const SkillTierAsset* tier);

private:
    void LookUpdate();
    void Reread(bool buildCards);

    const SkillTierAsset* tier = nullptr;
    const SkillTierAsset* tierToPurchase = nullptr;
    bool purchased = false;
    ImprovementInfo info{"skills.tier", "TIER", 0.0f};
};
