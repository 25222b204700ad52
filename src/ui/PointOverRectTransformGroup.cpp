/*
 * Asks the members in order, stops at the first hit and stores the answer for IsOver; an empty
 * list gives false.
 */
#include "ui/PointOverRectTransformGroup.h"

namespace Utilities::UI {

bool PointOverRectTransformGroup::PointIsOver(glm::vec2 point) {
    m_isOver = false;
    for (auto& member : rts) {
        if (member && member->PointIsOver(point)) {
            m_isOver = true;
            return true;
        }
    }
    return false;
}

}  // namespace Utilities::UI
