/*
 * Works out the camera's orthographic half-height once, on the first tick.
 */
#include "app/display/FitGameIntoCamera.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

void FitGameIntoCamera::OnEditorReset() {
    cam = Owner().GetComponent<engine::Camera>();
}

void FitGameIntoCamera::OnFirstTick() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (w <= 0.0f || h <= 0.0f) return;
    orthoSize = height / 2.0f;
    // On a 1920x1080 screen b is 0.28125 and the width 19.98, below 20.89, so orthoSize grows from
    // 5.62 to 5.88.
    const float b = h / w / 2.0f;
    width = orthoSize / b;
    if (minWidth >= width) orthoSize = minWidth * b;
    if (cam) cam->orthographicSize = orthoSize;
}
