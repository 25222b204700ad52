/*
 * Treats a shadow's colour and distance as one value that the curve animation reads, blends and
 * writes together.
 */
#include "ui/UIShadowAnimation.h"

#include "ui/UIAnimationMath.h"

UIShadowLook UIShadowAnimation::Read() const {
    return info.graphic ? UIShadowLook{info.graphic->effectColor, info.graphic->effectDistance}
                        : UIShadowLook{};
}

void UIShadowAnimation::Write(const UIShadowLook& value) {
    if (!info.graphic) return;
    info.graphic->effectColor = value.color;
    info.graphic->effectDistance = value.distance;
}

UIShadowLook UIShadowAnimation::EndValue(bool show) const {
    return show ? UIShadowLook{info.to, info.positionTo} : UIShadowLook{info.from, info.positionFrom};
}

bool UIShadowAnimation::AlreadyThere(const UIShadowLook& value, const UIShadowLook& end) const {
    // The distance is left out: with equal colours the base finishes at once and writes the whole
    // target.
    return UIAnimationMath::SameColor(value.color, end.color);
}

UIShadowLook UIShadowAnimation::Interpolate(float v) {
    // A curve value below 0, such as -0.1, is clamped so the distance does not move back past its
    // start.
    return {engine::Color::Lerp(current_.color, target_.color, v),
            UIAnimationMath::Lerp(current_.distance, target_.distance, UIAnimationMath::Clamp01(v))};
}
