/*
 * Supplies the curve animation with a rectangle's anchored position. The base reads the present
 * position when a movement starts, so a change of direction halfway continues from there and does
 * not jump back to an end point.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimationMath.h"
#include "ui/UICurveAnimation.h"

struct UIPositionAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec2 startPosition{0.0f};  // hidden
    glm::vec2 finalPosition{0.0f};  // shown
};

// Moves the anchored position of a rectangle.
class UIPositionAnimation : public UICurveAnimation<UIPositionAnimationInfo, glm::vec2> {
protected:
    glm::vec2 Read() const override {
        // Without a rectangle the position counts as the origin, and writes are ignored.
        return info.rectTransform ? info.rectTransform->AnchoredPosition() : glm::vec2(0.0f);
    }
    void Write(const glm::vec2& value) override {
        if (info.rectTransform) info.rectTransform->SetAnchoredPosition(value);
    }
    glm::vec2 EndValue(bool show) const override { return show ? info.finalPosition : info.startPosition; }
    bool AlreadyThere(const glm::vec2& value, const glm::vec2& end) const override {
        return UIAnimationMath::SamePoint(value, end);
    }
    // Called only for curve values below 1; at 1 the base writes the exact target instead.
    glm::vec2 Interpolate(float v) override { return UIAnimationMath::Lerp(current_, target_, v); }
};
