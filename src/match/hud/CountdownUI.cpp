/*
 * Drives a bar over the countdown announced by whichever of the bounty, survival and story
 * managers exist. Each announcement restarts a single routine, which shows the bar, sets its fill
 * from the elapsed scaled time every frame and hides it at the end.
 */
#include "match/hud/CountdownUI.h"

#include "match/managers/GameManagerBounty.h"
#include "match/managers/GameManagerStory.h"
#include "match/managers/GameManagerSurvival.h"
#include "platform/core/Time.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"

void CountdownUI::Setup() {
    engine::Ref<CountdownUI> self(this);
    auto begin = [self](float seconds) {
        if (self) self->BeginCountdown(seconds);
    };
    if (GameManagerBounty* bounty = GameManagerBounty::Instance())
        bounty->OnCountdownStart.Subscribe(*this, begin);
    if (GameManagerSurvival* survival = GameManagerSurvival::Instance())
        survival->OnCountdownStart.Subscribe(*this, begin);
    if (GameManagerStory* story = GameManagerStory::InstanceStory())
        story->OnCountdownStart.Subscribe(*this, begin);
}

void CountdownUI::BeginCountdown(float totalTime) {
    // The running countdown is stopped first so that two routines do not write to the same bar.
    // One cut off this way does not reach its OnCountdownEnd.
    if (countdownRoutine_) StopRoutine(countdownRoutine_);
    countdownRoutine_ = StartRoutine(Countdown(totalTime));
}

engine::Routine CountdownUI::Countdown(float totalTime) {
    OnCountdownStart();
    if (timer) timer->SetValue(0.0f, 1.0f);
    const float start = engine::Time::ScaledTime();
    const float span = totalTime - fightOffset;
    while (true) {
        const float elapsed = engine::Time::ScaledTime() - start;
        // For 3 s and an offset of 0.3 the span is 2.7 s, so the bar is half full at 1.35 s. A
        // span of zero or less leaves on the first pass, before the division.
        if (!(elapsed < span)) break;
        if (timer) timer->SetValue(elapsed / span, 1.0f);
        co_await engine::NextFrame();
    }
    OnCountdownEnd();
}

void CountdownUI::OnCountdownStart() {
    if (anim) anim->Show();
}

void CountdownUI::OnCountdownEnd() {
    if (anim) anim->Hide();
}

void CountdownUI::OnRemoved() {
    if (countdownRoutine_) StopRoutine(countdownRoutine_);
}
