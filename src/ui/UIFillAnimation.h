/*
 * Supplies the curve animation with an image's fill amount as the moving value. Without an image,
 * reads give 0 and writes do nothing.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "ui/UICurveAnimation.h"

struct UIFillAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::Image> img;
    float min = 0.0f;  // hidden
    float max = 1.0f;  // shown
};

// Moves the fill amount of an image.
class UIFillAnimation : public UICurveAnimation<UIFillAnimationInfo, float> {
protected:
    float Read() const override { return info.img ? info.img->fillAmount : 0.0f; }
    void Write(const float& value) override {
        if (info.img) info.img->fillAmount = value;
    }
    float EndValue(bool show) const override { return show ? info.max : info.min; }
    bool AlreadyThere(const float& value, const float& end) const override { return value == end; }
    // From 0.2 to 1.0 at curve value 0.5 this gives 0.2 + 0.5 * 0.8 = 0.6.
    float Interpolate(float v) override { return current_ + v * (target_ - current_); }
    // Keeps the remembered start value in step with the jump.
    void OnSkipped(const float& end) override { current_ = end; }
};
