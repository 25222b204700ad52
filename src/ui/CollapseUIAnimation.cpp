/*
 * Animates a section's width while writing back the height read in Init.
 */
#include "ui/CollapseUIAnimation.h"

#include "ui/UIAnimationMath.h"

void CollapseUIAnimation::Init() {
    if (info.rt) size_ = info.rt->SizeDelta();
    UICurveAnimation::Init();
}

void CollapseUIAnimation::Write(const float& value) {
    if (info.rt) info.rt->SetSizeDelta({value, size_.y});
}

float CollapseUIAnimation::Interpolate(float v) {
    // From 500 towards 1500, v = 0.5 twice gives 1000, then 1250.
    current_ = current_ + (target_ - current_) * UIAnimationMath::Clamp01(v);
    return current_;
}
