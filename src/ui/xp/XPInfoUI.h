#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class BarUI;

// The main menu's XP panel: claimed XP, fame level with the bar towards the next level, the unclaimed
// XP and the claim button, which only works while something is unclaimed. It follows the XP record's
// changes while it lives.
class XPInfoUI : public engine::Component {
public:
    engine::Ref<engine::Label> currentXP;
    engine::Ref<engine::Label> currentFame;
    engine::Ref<engine::Label> newXP;
    engine::Ref<BarUI> famePointsBar;
    engine::Ref<engine::Button> claimXPBtn;

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    void ShowFame(int64_t fame);
    void ShowXP(int64_t xp);
    void ShowUnclaimedXP(int64_t unclaimed);

    bool hasEvents = false;
    engine::Subscription fameEvent{}, xpEvent{}, unclaimedEvent{};
};
