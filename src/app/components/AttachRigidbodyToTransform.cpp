/*
 * Records the body's local pose at creation, then reapplies it relative to the target at each
 * physics step.
 */
#include "app/components/AttachRigidbodyToTransform.h"

#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/physics3d/Rigidbody3D.h"

namespace Utilities::Physic {

void AttachRigidbodyToTransform::OnCreated() {
    if (!rb) return;
    engine::SceneObject& body = rb->Owner();
    startRotation = engine::Orientation3D::Local(body);
    startPosition = body.LocalPosition();
    // Must follow the two reads above: leaving the parent with the world pose kept changes the
    // local values.
    if (removeParentOnStart) body.SetParent(nullptr, true);
}

void AttachRigidbodyToTransform::PhysicsTick() {
    if (!rb || !target) return;
    rb->MovePosition(target->TransformPoint(startPosition));
    rb->MoveRotation(engine::Orientation3D::World(*target) * startRotation);
}

}  // namespace Utilities::Physic
