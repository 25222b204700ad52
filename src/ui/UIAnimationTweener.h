#pragma once
#include <optional>

#include "platform/ui/Tweens.h"
#include "ui/UIAnimation.h"

// A UI animation moved by the tweening facility: each movement is one tween from the present value to
// the end value of the new state, started at once (the animator has already waited the delay).
class UIAnimationTweener : public UIAnimation {
public:
    int TweenerID = -1;  // -1: no tween running

    void Animate(bool show) override;
    void SkipAnimation(bool show) override;

protected:
    // The tween of the property to the value of the current Showing over `duration`; none without the
    // widget to move.
    virtual std::optional<engine::TweenHandle> Tweener() = 0;
    void CancelTween();
};
