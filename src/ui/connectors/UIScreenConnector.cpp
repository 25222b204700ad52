/*
 * Converts Position at each call, so a new value shows at the next SetPosition.
 */
#include "ui/connectors/UIScreenConnector.h"

#include "platform/ui/RectTransform.h"
#include "ui/layout/UIHelper.h"

glm::vec2 UIScreenConnector::AnchoredPosition() {
    if (!Cam() || !canvasRT) return {0, 0};
    return Utilities::UI::UIHelper::ScreenToCanvas(*canvasRT, Position);
}
