#pragma once
#include "app/display/ObjectsByQuality.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

// The camera's screen effects at the quality levels it names: at those levels post-processing is on with
// fast approximate anti-aliasing, at the others both are off. Its object stays active either way.
class CameraPostProcessingByQuality : public ObjectsByQuality {
public:
    engine::Ref<engine::Camera> camera;

    void Set() override;
    // Takes the camera of its own object.
    void OnEditorReset();
};
