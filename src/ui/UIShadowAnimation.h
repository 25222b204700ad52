#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Shadow.h"
#include "ui/UICurveAnimation.h"

struct UIShadowAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::Shadow> graphic;
    engine::Color from, to;                          // hidden / shown colour
    glm::vec2 positionFrom{0.0f}, positionTo{0.0f};  // hidden / shown distance
};

struct UIShadowLook {
    engine::Color color;
    glm::vec2 distance{0.0f};
};

// Blends a shadow's colour and distance. Only the colour decides whether it is already there; then the
// distance jumps to its end.
class UIShadowAnimation : public UICurveAnimation<UIShadowAnimationInfo, UIShadowLook> {
protected:
    UIShadowLook Read() const override;
    void Write(const UIShadowLook& value) override;
    UIShadowLook EndValue(bool show) const override;
    bool AlreadyThere(const UIShadowLook& value, const UIShadowLook& end) const override;
    UIShadowLook Interpolate(float v) override;
};
