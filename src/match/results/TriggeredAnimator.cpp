/*
 * Forwards an animator's triggers to a UI animation as show and hide calls.
 */
#include "match/results/TriggeredAnimator.h"

#include "platform/render/Animator.h"
#include "ui/UIAnimator.h"

void TriggeredAnimator::SetTriggers(std::string_view show, std::string_view hide) {
    showTrigger = show.empty() ? 0 : engine::Animator::StringToHash(show);
    hideTrigger = hide.empty() ? 0 : engine::Animator::StringToHash(hide);
}

void TriggeredAnimator::Tick() {
    if (!source || !target) return;
    // Hide is handled first, so when both triggers are pending the show call comes last. A hash of
    // 0 means not set.
    if (hideTrigger && source->ConsumeTrigger(hideTrigger)) target->Hide();
    if (showTrigger && source->ConsumeTrigger(showTrigger)) target->Show();
}
