#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class BarUI;
class UIAnimator;

// The bar of the pre-fight countdown: it fills over the announced time less fightOffset, so that its
// end comes just before the fight starts. Shown at the countdown's start, hidden at its end.
class CountdownUI : public engine::Component {
public:
    engine::Ref<BarUI> timer;
    engine::Ref<UIAnimator> anim;
    float fightOffset = 0.3f;

    virtual void Setup();
    virtual void BeginCountdown(float totalTime);
    virtual void OnCountdownStart();
    virtual void OnCountdownEnd();
    void OnRemoved() override;

private:
    engine::Routine Countdown(float totalTime);
    engine::RoutineHandle countdownRoutine_;
};
