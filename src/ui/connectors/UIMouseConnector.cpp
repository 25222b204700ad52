/*
 * Asks for the pointer's place on the canvas at each call, so nothing is kept between ticks.
 */
#include "ui/connectors/UIMouseConnector.h"

#include "platform/ui/RectTransform.h"
#include "ui/layout/UIHelper.h"

glm::vec2 UIMouseConnector::AnchoredPosition() {
    if (!canvasRT) return {0, 0};
    return Utilities::UI::UIHelper::CanvasMousePosition(*canvasRT);
}
