/*
 * Gives the shared colour blend a label as its target, with the hidden and shown colours taken
 * from the settings.
 */
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "ui/UIGraphicColorAnimation.h"

struct UITextColorAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::Label> graphic;
    engine::Color from;  // hidden
    engine::Color to;    // shown
};

// Blends the colour of a text label.
class UITextColorAnimation : public UIGraphicColorAnimation<UITextColorAnimationInfo> {
protected:
    // May be null; the base then skips the write.
    engine::Graphic* Target() const override { return info.graphic.Get(); }
};
