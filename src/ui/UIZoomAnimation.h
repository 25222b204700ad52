/*
 * Zooms a rectangle with a tween instead of the per-tick curve, so the movement is described once,
 * in Tweener, and not written every tick.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimationTweener.h"

struct UIZoomAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::RectTransform> rt;
    glm::vec3 max{1.0f, 1.0f, 1.0f};  // shown
    // Zero on all axes, so by default the hidden rectangle shrinks to nothing.
    glm::vec3 min{0.0f, 0.0f, 0.0f};  // hidden
};

// Scales a rectangle between its hidden and shown scale.
class UIZoomAnimation : public UIAnimationTweener {
public:
    UIZoomAnimationInfo info;

    UIAnimationInfo& InfoBase() override { return info; }
    void SkipAnimation(bool show) override;

protected:
    std::optional<engine::TweenHandle> Tweener() override;
};
