#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/UICurveAnimation.h"

struct CollapseUIAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::RectTransform> rt;
    float startWidth = 500.0f;  // hidden
    float endWidth = 1500.0f;   // shown
};

// Opens and closes a section's width. Each tick's value becomes the start of the next blend, so it closes
// on its target faster than the curve alone would.
class CollapseUIAnimation : public UICurveAnimation<CollapseUIAnimationInfo, float> {
public:
    void Init() override;

protected:
    float Read() const override { return info.rt ? info.rt->SizeDelta().x : 0.0f; }
    void Write(const float& value) override;
    float EndValue(bool show) const override { return show ? info.endWidth : info.startWidth; }
    bool AlreadyThere(const float& value, const float& end) const override { return value == end; }
    float Interpolate(float v) override;
    void OnSkipped(const float& end) override { current_ = target_ = end; }

private:
    glm::vec2 size_{0.0f};
};
