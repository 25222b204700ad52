#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/skills/ImprovementInfo.h"
#include "progression/skills/SkillsManager.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

// One skill's card: the level on offer (its number, effect and price) and its buy button, following
// the skills events and the money balance. Buying checks the balance, owns the level, then charges it;
// a charge that fails takes the level back and tells the player.
class SkillContainerUI : public engine::Component {
public:
    engine::Ref<engine::Button> purchaseBtn;
    engine::Ref<UIAnimator> canPurchaseAnim, cantPurchaseAnim, maxLevelAnim;
    engine::Ref<engine::Label> title, content;
    engine::Ref<SyncedText> pricesTxt;

    const SkillsManager::SkillPtr& SkillContainer() const { return skillContainer; }
    const std::shared_ptr<StatLevelBase>& CurrentLevel() const { return currentLevel; }
    const std::shared_ptr<StatLevelBase>& LevelToPurchase() const { return levelToPurchase; }
    bool Purchasing() const { return purchasing; }

    void Setup(SkillsManager::SkillPtr skill);
    void Purchase();

private:
    void LevelUpdate(const SkillsManager::SkillPtr& skill, std::shared_ptr<StatLevelBase> level);
    void Texts();
    void PurchaseLook();
    void MaxLook();
    void Reread();

    SkillsManager::SkillPtr skillContainer;
    std::shared_ptr<StatLevelBase> currentLevel, levelToPurchase;
    bool purchasing = false;
    ImprovementInfo nameInfo;
};
