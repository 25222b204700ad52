/*
 * Moves and turns its object relative to a pose captured once.
 */
#include "devtools/tools/testing/TestTargetOffset.h"

#include "platform/core/SceneObject.h"

void TestTargetOffset::Tick() {
    if (!updating) return;
    engine::SceneObject& o = Owner();
    if (!updatingTrigger_) {
        updatingTrigger_ = true;
        startPosition_ = o.Position();
        startRotation_ = {0.0f, 0.0f, o.Rotation()};  // objects turn about z only
    }
    // Counted from the stored start, so the offset does not add up over ticks: start x 3 and
    // offset 2 stay at 5.
    o.SetPosition(startPosition_ + offsetPosition);
    o.SetRotation(startRotation_.z + offsetRotation.z);
}
