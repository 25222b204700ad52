#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIShaker.h"
#include "ui/UIAnimator.h"
#include "ui/buttons/HoldButtonUI.h"
#include "ui/widgets/SyncedText.h"

namespace UI {

// The parts of an older stat's screen: the level and price texts, the looks of its three states, the
// flash of a purchase, the hold-to-buy button and the locked one, and the shaker of a refused press.
class StatUIVariables : public engine::Component {
public:
    engine::Ref<SyncedText> levelText, costText;
    engine::Ref<UIAnimator> unlockedAnim, lockedAnim, maxLevelAnim, purchaseAnim;
    engine::Ref<engine::Button> purchaseButtonLocked;
    engine::Ref<HoldButtonUI> purchaseButton;
    engine::Ref<engine::UIShaker> shaker;
};

}  // namespace UI
