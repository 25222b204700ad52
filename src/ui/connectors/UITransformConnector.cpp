/*
 * Projects a followed object's position through the camera to the viewport, and from there to the
 * canvas.
 */
#include "ui/connectors/UITransformConnector.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/UIHelper.h"

glm::vec2 UITransformConnector::AnchoredPosition() {
    engine::Camera* camera = Cam();
    if (!camera || !connectTo || !canvasRT) return {0, 0};
    // offset3D is added in world space, before the projection, while offset2D later shifts the
    // canvas position.
    const glm::vec2 viewport = camera->WorldToViewportPoint(connectTo->Position() + offset3D);
    return Utilities::UI::UIHelper::ViewportToCanvas(*canvasRT, viewport);
}
