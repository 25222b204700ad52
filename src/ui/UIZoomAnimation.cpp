/*
 * Scales the rectangle through a tween, or sets the end scale directly on a skip; both need a
 * rectangle.
 */
#include "ui/UIZoomAnimation.h"

std::optional<engine::TweenHandle> UIZoomAnimation::Tweener() {
    if (!info.rt) return std::nullopt;
    return engine::Tweens::Scale(info.rt->Owner(), Showing() ? info.max : info.min, info.duration);
}

void UIZoomAnimation::SkipAnimation(bool show) {
    UIAnimationTweener::SkipAnimation(show);
    if (info.rt) info.rt->Owner().SetLocalScale(show ? info.max : info.min);
}
