/*
 * Moves a horizontal scroll towards the section being opened. Each section's onShow calls
 * ScrollTo, which stores the start time, start position and target, and Tick interpolates between
 * the two positions. A routine later calls Finish, which sets the exact target and puts
 * scrollTarget back to -1, the value for no scroll in progress.
 */
#include "ui/tabs/CollapsableAutoScroll.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/CollapseUIAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/tabs/CollapsableUI.h"

void CollapsableAutoScroll::OnCreated() {
    engine::Ref<CollapsableAutoScroll> self(this);
    for (size_t i = 0; i < collapsables.size(); ++i) {
        if (!collapsables[i]) continue;
        const int index = static_cast<int>(i);
        collapsables[i]->onShow.AddListener([self, index] {
            if (self) self->ScrollTo(index);
        });
    }
}

// Section k counts with its open width and the others with their closed width, whatever their
// present state. With four sections of 100 closed and 400 open, k = 2, no extra length and a
// viewport of 300, sum is 200, total 700 and scrollable 400, giving 0.5.
float CollapsableAutoScroll::TargetFor(int k) const {
    float sum = 0.0f, total = 0.0f;
    for (size_t i = 0; i < animations.size(); ++i) {
        const CollapseUIAnimation* a = animations[i].Get();
        const float start = a ? a->info.startWidth : 0.0f;
        const float end = a ? a->info.endWidth : 0.0f;
        if (static_cast<int>(i) < k) sum += start;
        total += static_cast<int>(i) == k ? end : start;
    }
    const float viewport = scroll ? scroll->ViewportSize().x : 0.0f;
    const float scrollable = total + extraLength - viewport;
    // Sections that all fit leave nothing to scroll: the start, not a division by zero.
    if (scrollable <= 0.0f) return 0.0f;
    return std::clamp(sum / scrollable, 0.0f, 1.0f);
}

void CollapsableAutoScroll::ScrollTo(int k) {
    bool othersHidden = true;
    for (size_t i = 0; i < collapsables.size(); ++i) {
        if (static_cast<int>(i) != k && collapsables[i] && collapsables[i]->IsShowing()) othersHidden = false;
    }
    // Opening the first section while no other is showing leaves the scroll where it is.
    if (k == 0 && othersHidden) return;
    startTime = engine::Time::ScaledTime();
    scrollStartPosition = scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
    scrollTarget = TargetFor(k);
    // The earlier routine would otherwise call Finish in the middle of the new scroll and jump to
    // its target.
    if (routine_) StopRoutine(routine_);
    if (Owner().ActiveInHierarchy()) {
        routine_ = StartRoutine(ScrollFinishRoutine());
    } else {
        // An inactive object goes straight to the target instead of starting a routine.
        Finish();
    }
}

void CollapsableAutoScroll::Tick() {
    if (scrollTarget == -1.0f || !scroll) return;
    // A duration of 0 counts as complete, which avoids dividing by it.
    const float t = duration > 0.0f ? (engine::Time::ScaledTime() - startTime) / duration : 1.0f;
    const float f = std::clamp(t, 0.0f, 1.0f);
    scroll->SetHorizontalNormalizedPosition(scrollStartPosition + (scrollTarget - scrollStartPosition) * f);
}

engine::Routine CollapsableAutoScroll::ScrollFinishRoutine() {
    // The end depends on the first section's first animation, not on duration. If that takes 0.3
    // seconds, Finish comes after 0.4 and, with a duration of 0.5, covers the last fifth in one
    // jump.
    float wait = 0.1f;
    if (!collapsables.empty() && collapsables.front() && collapsables.front()->animator) {
        const UIAnimator& animator = *collapsables.front()->animator;
        if (!animator.animations.empty() && animator.animations.front())
            wait += animator.animations.front()->InfoBase().TotalTime();
    }
    co_await engine::WaitForSeconds(wait);
    Finish();
}

void CollapsableAutoScroll::Finish() {
    if (scroll && scrollTarget != -1.0f) scroll->SetHorizontalNormalizedPosition(scrollTarget);
    scrollTarget = -1.0f;
    routine_ = {};
}
