#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/UICurveAnimation.h"

struct UIOffsetAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::RectTransform> rt;
    // The max values are insets from the right and top edges: the rectangle's upper-right offset is their
    // negation.
    glm::vec2 offsetMinStart{0.0f}, offsetMaxStart{0.0f};  // hidden
    glm::vec2 offsetMinEnd{0.0f}, offsetMaxEnd{0.0f};      // shown
};

struct UIOffsets {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// Moves the two edge offsets of a stretched rectangle.
class UIOffsetAnimation : public UICurveAnimation<UIOffsetAnimationInfo, UIOffsets> {
protected:
    UIOffsets Read() const override;
    void Write(const UIOffsets& value) override;
    UIOffsets EndValue(bool show) const override;
    bool AlreadyThere(const UIOffsets& value, const UIOffsets& end) const override;
    UIOffsets Interpolate(float v) override;
    void OnSkipped(const UIOffsets&) override { current_ = Read(); }
};
