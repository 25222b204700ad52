/*
 * Animates one axis of a rectangle's size and rebuilds the dependent layouts after each change.
 */
#include "ui/UIWidthAnimation.h"

#include "ui/UIAnimationLayouts.h"

void UIWidthAnimation::Init() {
    if (info.rt) size_ = info.rt->SizeDelta();
    UICurveAnimation::Init();
}

float UIWidthAnimation::Read() const {
    return info.rt ? info.rt->SizeDelta()[info.useHeight ? 1 : 0] : 0.0f;
}

void UIWidthAnimation::Write(const float& value) {
    if (!info.rt) return;
    // Starts from the size stored by Init, so later outside changes to the other axis are
    // overwritten.
    glm::vec2 size = size_;
    size[info.useHeight ? 1 : 0] = value;
    info.rt->SetSizeDelta(size);
}

void UIWidthAnimation::AfterChange() {
    RebuildUILayouts(info.layouts);
}
