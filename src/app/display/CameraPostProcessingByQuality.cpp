/*
 * Overrides what the base class does at the first tick and on each quality change: it sets camera
 * fields and leaves the object's active state alone.
 */
#include "app/display/CameraPostProcessingByQuality.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void CameraPostProcessingByQuality::Set() {
    engine::Camera* c = camera.Get();
    if (!c) return;
    const bool on = HasFlag();
    c->renderPostProcessing = on;
    c->antialiasing =
        on ? engine::Camera::AntialiasingMode::FastApproximate : engine::Camera::AntialiasingMode::None;
}

void CameraPostProcessingByQuality::OnEditorReset() {
    camera = Owner().GetComponent<engine::Camera>();
}
