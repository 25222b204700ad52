/*
 * Hands the tier to its button as a raw pointer, while `asset` keeps its share of the ownership.
 */
#include "devtools/tools/testing/TestTierPurchaser.h"

#include "progression/skills/SkillTierAsset.h"
#include "ui/shops/skills/SkillTierPurchaseButtonUI.h"

void TestTierPurchaser::OnFirstTick() {
    if (SkillTierPurchaseButtonUI* button = ui.Get(); button && asset) button->Setup(asset.get());
}
