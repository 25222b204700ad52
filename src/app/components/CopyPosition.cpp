/*
 * Copies the target's world position and rotation in LateTick, each behind its own switch.
 */
#include "app/components/CopyPosition.h"

#include "platform/core/SceneObject.h"

void CopyPosition::LateTick() {
    if (!toCopy || !copy) return;
    if (copyPosition) Owner().SetPosition(toCopy->Position());
    if (copyRotation) Owner().SetRotation(toCopy->Rotation());
}
