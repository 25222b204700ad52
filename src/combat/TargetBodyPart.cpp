/*
 * Tags head parts on creation; chest parts leave their object's tag alone.
 */
#include "combat/TargetBodyPart.h"

#include "platform/core/SceneObject.h"

void TargetBodyPart::OnCreated() {
    if (Part == BodyPart::Head) Owner().SetTag("Head");
}
