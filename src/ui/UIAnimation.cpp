/*
 * Holds the state the animation kinds share: which end is shown or headed for, whether a movement
 * is under way, and the delay before it. Animate records a start, while SkipAnimation and
 * OnAnimationFinish both end it, but only the finish raises the event.
 */
#include "ui/UIAnimation.h"

#include "platform/core/Ref.h"
#include "ui/UIAnimator.h"

void UIAnimation::OnEditorReset() {
    if (auto* animator = Owner().GetComponent<UIAnimator>()) animator->animations.emplace_back(this);
}

void UIAnimation::Init() {
    SkipAnimation(InfoBase().initialValue);
    if (!_delay) _delay = engine::WaitForSeconds(InfoBase().delay);
}

void UIAnimation::Animate(bool show) {
    if (showing_ == show) return;
    animating_ = true;
    showing_ = show;
}

void UIAnimation::SkipAnimation(bool show) {
    showing_ = show;
    animating_ = false;
}

void UIAnimation::OnAnimationFinish() {
    // Cleared before the event, so listeners already find Animating() false.
    animating_ = false;
    InfoBase().OnAnimationFinish.Invoke();
}

engine::Routine UIAnimation::AnimateRoutine(bool show) {
    // The component may be removed during the wait; the reference is tested afterwards so that a
    // removed one is not animated.
    engine::Ref<UIAnimation> self(this);
    co_await (_delay ? *_delay : engine::WaitForSeconds(InfoBase().delay));
    if (self) self->Animate(show);
}

void UIAnimation::OnCreated() {
    if (initOnCreated) Init();
    // The delay is captured here, so later changes to the settings' delay do not affect
    // AnimateRoutine.
    _delay = engine::WaitForSeconds(InfoBase().delay);
}

void UIAnimation::OnRemoved() {
    // Any animator above may list this member (its builder gathers the children's animations too).
    for (engine::SceneObject* o = &Owner(); o; o = o->Parent()) {
        for (UIAnimator* animator : o->GetComponents<UIAnimator>())
            animator->RemoveAnimation(*this);
    }
}
