/*
 * Switches the canvas to camera rendering once, at creation, using the camera that cam holds at
 * that moment. The editor reset fills in only the camera, so the canvas has to be assigned.
 */
#include "ui/canvas/SetCanvasAsCamera.h"

#include "app/ComponentExtensions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Utilities {

void SetCanvasAsCamera::OnEditorReset() {
    cam = ComponentExtensions::GetAddComponent<engine::Camera>(Owner());
}

void SetCanvasAsCamera::OnCreated() {
    if (!canvas) return;
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
}

}  // namespace Utilities
