#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "progression/skins/DailySkinsManager.h"
#include "ui/UIAnimator.h"
#include "ui/buttons/SelectableUILoader.h"
#include "ui/shops/skins/BuySkinUI.h"
#include "ui/widgets/SyncedText.h"

// Today's skins in the skin shop: the time left of the draw, a shop card per slot, and the button that
// skips the wait for gems (shown only when the skip is available, in its cannot-buy look while the
// gems are short).
class DailySkinsUIManager : public engine::Component {
public:
    static constexpr int SkipWaitPrice = DailySkinsManager::SkipWaitPrice;

    engine::Ref<engine::Label> timerLabel;
    float timer = 0.0f;
    std::vector<engine::Ref<BuySkinUI>> SkinSlots;
    engine::Ref<SyncedText> priceLbl;
    engine::Ref<SelectableUILoader> skipBtn;
    engine::Ref<UIAnimator> btnAnimator, purchaseAnimator, cantPurchaseAnimator;

    void OnFirstTick() override;
    void Tick() override;

    void UI_UpdateSkipButton();
    void HandleDailySkinsChanged();

    // "hh:mm:ss" of the magnitude, the hours within a day, the fraction of a second dropped.
    static std::string FormatCountdown(float seconds);
};
