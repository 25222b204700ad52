/*
 * Turns a point-in-rectangle test into enter and exit events by comparing it with the state last
 * reported.
 */
#include "ui/pointer/PointOverRectTransform.h"

#include "platform/ui/RectTransform.h"

namespace Utilities::UI {

bool PointOverRectTransform::PointIsOver(glm::vec2 point) {
    return rt && rt->ContainsScreenPoint(point);
}

void PointOverRectTransform::Tick() {
    if (m_onUpdate) return;
    m_isOver = PointIsOver(Point);
    // OnDeactivated clears m_isOver but not IsOverTrigger, so a deactivation while over raises
    // OnExit on the next tick that finds the point outside.
    if (IsOver() != IsOverTrigger) {
        if (IsOver()) {
            OnOver.Invoke();
        } else {
            OnExit.Invoke();
        }
    }
    IsOverTrigger = IsOver();
}

void PointOverRectTransform::OnEditorReset() {
    rt = Owner().GetComponent<engine::RectTransform>();
    if (!rt) rt = Owner().AddComponent<engine::RectTransform>();
}

}  // namespace Utilities::UI
