#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/UICurveAnimation.h"

struct UIWidthAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::RectTransform> rt;
    bool useHeight = false;
    float min = 100.0f;                                       // hidden
    float max = 150.0f;                                       // shown
    std::vector<engine::Ref<engine::RectTransform>> layouts;  // rebuilt after every change
};

// Moves the width (or height) of a rectangle along the curve; the other axis keeps the size the
// rectangle had at initialisation.
class UIWidthAnimation : public UICurveAnimation<UIWidthAnimationInfo, float> {
public:
    void Init() override;

protected:
    float Read() const override;
    void Write(const float& value) override;
    float EndValue(bool show) const override { return show ? info.max : info.min; }
    bool AlreadyThere(const float& value, const float& end) const override { return value == end; }
    float Interpolate(float v) override { return current_ + (target_ - current_) * v; }
    void OnSkipped(const float& end) override { current_ = end; }
    void AfterChange() override;

private:
    glm::vec2 size_{0.0f};
};
