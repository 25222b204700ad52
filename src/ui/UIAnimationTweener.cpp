/*
 * Runs a movement as an engine tween that the subclass builds in Tweener. TweenerID remembers the
 * tween so that a new movement or a skip can cancel it, with -1 meaning there is none.
 */
#include "ui/UIAnimationTweener.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

void UIAnimationTweener::CancelTween() {
    if (TweenerID == -1) return;
    engine::Tweens::Cancel(TweenerID);
    TweenerID = -1;
}

void UIAnimationTweener::Animate(bool show) {
    // Must precede Tweener(), which may choose its target from the recorded state.
    UIAnimation::Animate(show);
    CancelTween();
    std::optional<engine::TweenHandle> tween = Tweener();
    if (!tween) {
        engine::Log::Error("The UI animation on '" + Owner().Name() + "' has no widget to move");
        // Finishing at once clears the animating state and still notifies listeners, though
        // nothing moved.
        OnAnimationFinish();
        return;
    }
    const UIAnimationInfo& info = InfoBase();
    if (info.easeType == UIAnimationInfo::kCustomCurveEase) {
        tween->SetCurve(info.customCurve);
    } else {
        tween->SetEase(static_cast<engine::Ease>(info.easeType));
    }
    tween->SetOnComplete(
        *this, [](engine::Component& self) { static_cast<UIAnimationTweener&>(self).OnAnimationFinish(); });
    TweenerID = tween->Id();
}

void UIAnimationTweener::SkipAnimation(bool show) {
    // Cancelled before the jump, so the old tween does not go on moving the widget away from its
    // end state.
    CancelTween();
    UIAnimation::SkipAnimation(show);
}
