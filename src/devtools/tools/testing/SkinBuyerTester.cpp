/*
 * Looks up the player's container for the configured skin line and sets up the card with it.
 */
#include "devtools/tools/testing/SkinBuyerTester.h"

#include "progression/skins/SkinsPurchasableInfo.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/skins/BuySkinUI.h"

void SkinBuyerTester::OnEditorReset() {
    ui = Owner().GetComponent<BuySkinUI>();
}

void SkinBuyerTester::OnFirstTick() {
    BuySkinUI* card = ui.Get();
    if (!card || !skins) return;
    for (const auto& container : SkinsUserManager::Instance().PurchaseManager.Purchasables()) {
        // Empty entries are skipped and the first matching id wins; without a match the card is
        // left as it was.
        if (container && container->ContainerId == skins->id) {
            card->Setup(container);
            return;
        }
    }
}
