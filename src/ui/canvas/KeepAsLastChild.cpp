/*
 * Moves the child back to the last index when it is elsewhere; with 4 children that is index 3.
 */
#include "ui/canvas/KeepAsLastChild.h"

namespace Utilities {

void KeepAsLastChild::OnChildrenChanged() {
    if (!child) return;
    const int count = static_cast<int>(Owner().ChildCount());
    if (child->SiblingIndex() + 1 != count) child->SetSiblingIndex(count - 1);
}

}  // namespace Utilities
