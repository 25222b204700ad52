/*
 * Gives the canvas whichever camera is the main one at creation; it does not follow a later change
 * of main camera.
 */
#include "ui/canvas/SetCanvasScreenSpace.h"

#include "app/ComponentExtensions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

void SetCanvasScreenSpace::OnEditorReset() {
    m_canvas = ComponentExtensions::GetAddComponent<engine::Canvas>(Owner());
}

void SetCanvasScreenSpace::OnCreated() {
    if (!m_canvas) return;
    m_canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    m_canvas->worldCamera = engine::Camera::Main();
}
