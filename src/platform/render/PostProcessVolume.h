#pragma once
#include "platform/core/Component.h"

namespace engine {

// The screen effects of the frame: a lens distortion of the rendered world (intensity 0 is none;
// positive bulges the middle) and a colour adjustment (saturation 0 is none; positive flashes the
// colours of the moving shapes). The renderer applies the last active volume.
class PostProcessVolume : public Component {
public:
    struct LensDistortion {
        bool active = true;
        float intensity = 0.0f;
    };
    struct ColorAdjustments {
        bool active = true;
        float saturation = 0.0f;
    };
    LensDistortion lensDistortion;
    ColorAdjustments colorAdjustments;

    // The volume the renderer uses, or none.
    static PostProcessVolume* Current();
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine
