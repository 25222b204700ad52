/*
 * Reads placement straight from the object but defers moves: MovePosition and MoveRotation store a
 * target and queue the body, and Step writes the pending targets at the next physics step.
 */
#include "platform/physics3d/Rigidbody3D.h"

#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/physics3d/Physics3D.h"

namespace engine {

glm::vec3 Rigidbody3D::Position() const {
    return Owner().Position();
}
glm::quat Rigidbody3D::Rotation() const {
    return Orientation3D::World(Owner());
}

void Rigidbody3D::MovePosition(glm::vec3 position) {
    targetPosition_ = position;
    movePosition_ = true;
    Physics3D::Queue(*this);
}

void Rigidbody3D::MoveRotation(glm::quat rotation) {
    targetRotation_ = rotation;
    moveRotation_ = true;
    Physics3D::Queue(*this);
}

void Rigidbody3D::OnDeactivated() {
    movePosition_ = moveRotation_ = false;  // a move asked for before it went does not happen later
}

void Rigidbody3D::Step() {
    queued_ = false;
    // Each flag guards its own target, so a move of the position alone leaves the rotation as it
    // is.
    if (movePosition_) Owner().SetPosition(targetPosition_);
    if (moveRotation_) Orientation3D::SetWorld(Owner(), targetRotation_);
    movePosition_ = moveRotation_ = false;
}

}  // namespace engine
