/*
 * Runs a group of animations from one shared state. Initialisation prepares the members, picks the
 * longest and then wires the events, because the wiring needs that choice; Animate and
 * SkipAnimation trigger it themselves if it has not happened yet. A change starts one routine per
 * member, and the longest member's finish event is passed on as the group's, whose handler clears
 * animating_. A skip stops those routines, jumps the members and raises both events itself.
 */
#include "ui/UIAnimator.h"

#include <algorithm>

#include "app/RoutineExtensions.h"

void UIAnimator::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    showing_ = initialValue;
    for (auto& member : animations) {
        if (UIAnimation* a = member.Get()) InitAnimation(*a);
    }
    Refresh(false);
}

void UIAnimator::InitAnimation(UIAnimation& animation) {
    // The group's initial state replaces the member's own, so all members start alike. With total
    // times 0.3, 0.5 and 0.5 the second member becomes the longest.
    animation.InfoBase().initialValue = initialValue;
    animation.Init();
    // On a tie the earlier member stays the longest.
    if (!longest_ || animation.InfoBase().TotalTime() > longest_->InfoBase().TotalTime())
        longest_ = &animation;
}

void UIAnimator::Refresh(bool waitOneFrame) {
    if (waitOneFrame) {
        RoutineExtensions::ExecuteNextFrame(*this, [this] { Init(); });
    } else {
        Init();
    }
}

void UIAnimator::Init() {
    if (objectToDisable) objectToDisable->SetActive(showing_);
    // The animator's own handlers are wired once, however often the wiring reruns.
    if (!ownFinish_) {
        ownFinish_ = OnAnimationFinish.Subscribe([this](bool shown) {
            animating_ = false;
            if (!shown && objectToDisable) objectToDisable->SetActive(false);
        });
    }
    if (!ownStart_) {
        ownStart_ = OnStartAnimation.Subscribe([this](bool show) {
            if (show && objectToDisable) objectToDisable->SetActive(true);
        });
    }
    WireLongest();
}

void UIAnimator::WireLongest() {
    // Without hasEvents_ a rerun would subscribe again and raise the group's finish event twice
    // per movement.
    if (hasEvents_ || !longest_) return;
    longestFinish_ = longest_->InfoBase().OnAnimationFinish.Subscribe(
        *this, [this] { OnAnimationFinish.Invoke(showing_); });
    hasEvents_ = true;
}

void UIAnimator::Animate(bool show) {
    if (!isInitialized_) Initialize();
    if (!Owner().ActiveInHierarchy()) {
        SkipAnimation(show);
        return;
    }
    if (showing_ == show) return;
    animating_ = true;
    showing_ = show;
    // Drops the handles of ended routines, so the list does not grow with every change.
    std::erase_if(starts_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    for (auto& member : animations) {
        if (UIAnimation* a = member.Get()) starts_.push_back(StartRoutine(a->AnimateRoutine(show)));
    }
    OnStartAnimation.Invoke(show);
}

void UIAnimator::SkipAnimation(bool show) {
    if (!isInitialized_) Initialize();
    if (showing_ == show) return;
    for (auto& start : starts_)
        StopRoutine(start);
    starts_.clear();
    for (auto& member : animations) {
        if (UIAnimation* a = member.Get()) a->SkipAnimation(show);
    }
    // Set before the events, so a listener that asks Showing() gets the new state.
    showing_ = show;
    OnStartAnimation.Invoke(show);
    OnAnimationFinish.Invoke(show);
}

void UIAnimator::ForceSkipAnimation(bool show) {
    if (!isInitialized_) Initialize();
    // Pretends the opposite state, or SkipAnimation would return early when the state already
    // matches.
    showing_ = !show;
    SkipAnimation(show);
}

void UIAnimator::OnEditorReset() {
    for (UIAnimation* a : Owner().GetComponentsInChildren<UIAnimation>(true)) {
        const bool listed =
            std::any_of(animations.begin(), animations.end(), [&](const auto& m) { return m.Get() == a; });
        if (!listed) animations.emplace_back(a);
    }
}

void UIAnimator::RemoveAnimation(UIAnimation& animation) {
    // Empty references are swept out along with the leaving member.
    std::erase_if(animations, [&](const engine::Ref<UIAnimation>& m) { return !m || m.Get() == &animation; });
    if (longest_.Get() != &animation) return;
    animation.InfoBase().OnAnimationFinish.Unsubscribe(longestFinish_);
    longest_ = nullptr;
    // Cleared so that WireLongest accepts the new longest member; before initialisation the wiring
    // is left to Initialize.
    hasEvents_ = false;
    for (auto& member : animations) {
        UIAnimation* a = member.Get();
        if (a && (!longest_ || a->InfoBase().TotalTime() > longest_->InfoBase().TotalTime())) longest_ = a;
    }
    if (isInitialized_) WireLongest();
}

void UIAnimator::Tick() {
    if (!toggle) return;
    toggle = false;
    Toggle();
}
