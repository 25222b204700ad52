/*
 * Supplies the curve animation with a layout group's spacing. After each write the base calls
 * AfterChange, which rebuilds the listed layouts so that they follow the new spacing.
 */
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/UICurveAnimation.h"

struct UISpacingAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> lg;
    float min = 0.0f;                                         // hidden
    float max = 10.0f;                                        // shown
    std::vector<engine::Ref<engine::RectTransform>> layouts;  // rebuilt after every change
};

// Moves the spacing of a row or column layout.
class UISpacingAnimation : public UICurveAnimation<UISpacingAnimationInfo, float> {
protected:
    float Read() const override { return info.lg ? info.lg->Spacing() : 0.0f; }
    void Write(const float& value) override {
        if (info.lg) info.lg->SetSpacing(value);
    }
    float EndValue(bool show) const override { return show ? info.max : info.min; }
    // Exact comparison: a spacing even slightly off its end value still starts a movement.
    bool AlreadyThere(const float& value, const float& end) const override { return value == end; }
    // From 0 to 10 at curve value 0.25 the spacing is 2.5.
    float Interpolate(float v) override { return current_ + (target_ - current_) * v; }
    // Keeps the remembered start value equal to the spacing just set.
    void OnSkipped(const float& end) override { current_ = end; }
    void AfterChange() override;
};
