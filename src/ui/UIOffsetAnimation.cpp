/*
 * Reads, writes and blends both corner offsets of a rectangle as one value for the curve
 * animation; without a rectangle, reads give zero offsets and writes do nothing.
 */
#include "ui/UIOffsetAnimation.h"

#include "ui/UIAnimationMath.h"

UIOffsets UIOffsetAnimation::Read() const {
    return info.rt ? UIOffsets{info.rt->OffsetMin(), info.rt->OffsetMax()} : UIOffsets{};
}

void UIOffsetAnimation::Write(const UIOffsets& value) {
    if (!info.rt) return;
    info.rt->SetOffsetMin(value.min);
    info.rt->SetOffsetMax(value.max);
}

UIOffsets UIOffsetAnimation::EndValue(bool show) const {
    // Insets become offsets by negation: an offsetMaxEnd of (10, 20) puts the upper-right corner
    // at (-10, -20).
    return show ? UIOffsets{info.offsetMinEnd, -info.offsetMaxEnd}
                : UIOffsets{info.offsetMinStart, -info.offsetMaxStart};
}

bool UIOffsetAnimation::AlreadyThere(const UIOffsets& value, const UIOffsets& end) const {
    // Both corners must match, otherwise the movement runs.
    return UIAnimationMath::SamePoint(value.min, end.min) && UIAnimationMath::SamePoint(value.max, end.max);
}

UIOffsets UIOffsetAnimation::Interpolate(float v) {
    return {UIAnimationMath::Lerp(current_.min, target_.min, v),
            UIAnimationMath::Lerp(current_.max, target_.max, v)};
}
