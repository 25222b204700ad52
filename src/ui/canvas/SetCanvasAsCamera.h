#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Utilities {

// Draws a canvas through a given camera.
class SetCanvasAsCamera : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> cam;
    void OnEditorReset();
    void OnCreated() override;
};

}  // namespace Utilities
