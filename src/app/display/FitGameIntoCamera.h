#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

// Frames the match: `height` world units from top to bottom, unless the screen is too narrow to show
// `minWidth` across, in which case exactly `minWidth` across.
class FitGameIntoCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    float maxWidthUnits = 26.25f;  // not used
    float minWidth = 20.89f;
    float height = 11.24f;
    float orthoSize = 0.0f;  // result
    float width = 0.0f;      // result: the visible width at `height`

    void OnEditorReset();
    void OnFirstTick() override;
};
