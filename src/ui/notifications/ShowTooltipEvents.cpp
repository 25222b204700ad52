/*
 * Passes pointer enter and leave events on to the scene's tooltip, if there is one; entering also
 * needs `rt`, since the tooltip is placed from that rectangle.
 */
#include "ui/notifications/ShowTooltipEvents.h"

#include "platform/ui/RectTransform.h"
#include "ui/notifications/Tooltip.h"

namespace Utilities::UI {

void ShowTooltipEvents::OnPointerEntered(engine::PointerEventData&) {
    if (Tooltip* tooltip = Tooltip::Instance(); tooltip && rt) tooltip->Show(text, *rt);
}

void ShowTooltipEvents::OnPointerLeft(engine::PointerEventData&) {
    if (Tooltip* tooltip = Tooltip::Instance()) tooltip->Hide();
}

void ShowTooltipEvents::OnEditorReset() {
    rt = Owner().GetComponent<engine::RectTransform>();
}

}  // namespace Utilities::UI
