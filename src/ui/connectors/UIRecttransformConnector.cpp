/*
 * Takes the target's x and y as a screen point, drops z, and converts the point to a position on
 * the canvas.
 */
#include "ui/connectors/UIRecttransformConnector.h"

#include "platform/ui/RectTransform.h"
#include "ui/layout/UIHelper.h"

namespace Utilities::UI {

glm::vec2 UIRecttransformConnector::AnchoredPosition() {
    if (!target || !Cam() || !canvasRT) return {0, 0};
    const glm::vec3 p = target->Owner().Position();
    return UIHelper::ScreenToCanvas(*canvasRT, {p.x, p.y});
}

}  // namespace Utilities::UI
