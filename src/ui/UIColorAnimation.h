#pragma once
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/UIGraphicColorAnimation.h"

struct UIColorAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::Image> graphic;  // the default target when `g` is unset
    engine::Color from;                  // hidden
    engine::Color to;                    // shown
    engine::Ref<engine::Graphic> g;
};

// Blends the colour of a graphic.
class UIColorAnimation : public UIGraphicColorAnimation<UIColorAnimationInfo> {
public:
    void Init() override;

protected:
    engine::Graphic* Target() const override { return info.g.Get(); }
};
