/*
 * Turns a per-tick point test into enter and leave events by comparing it with the state last
 * reported.
 */
#include "ui/PointOverRectTransform.h"

namespace Utilities::UI {

bool PointOverRectTransform::PointIsOver(glm::vec2 point) {
    return rt && rt->ContainsScreenPoint(point);
}

void PointOverRectTransform::Tick() {
    if (m_onUpdate) return;
    m_isOver = PointIsOver(Point);
    // Deactivation clears m_isOver but not IsOverTrigger, so a pending OnExit is raised by the
    // next tick that finds the point outside.
    if (IsOver() == IsOverTrigger) return;
    if (IsOver()) {
        OnOver.Invoke();
    } else {
        OnExit.Invoke();
    }
    IsOverTrigger = IsOver();
}

}  // namespace Utilities::UI
