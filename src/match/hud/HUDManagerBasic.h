#pragma once
#include "match/hud/HUDManager.h"

class BulletsIndicatorUI;
class CountdownUI;
class PlayerController;
class TargetUI;
class UIAnimator;

// The HUD of a one-enemy match: the two health bars, the countdown, the ammunition; the whole HUD is
// shown when the fight starts and hidden when the match completes.
class HUDManagerBasic : public HUDManager {
public:
    engine::Ref<TargetUI> m_playerTarget;
    engine::Ref<TargetUI> m_enemyTarget;
    engine::Ref<CountdownUI> m_countdownUI;
    engine::Ref<BulletsIndicatorUI> m_bulletsUI;
    engine::Ref<UIAnimator> anim;

    void Setup() override;
    virtual void SetEnemy(PlayerController& enemy);
};
