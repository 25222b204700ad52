/*
 * Lists a 3D collider for ray casts while it is active, and looks its body up through the parents
 * on each call.
 */
#include "platform/physics3d/Collider3D.h"

#include "platform/core/SceneObject.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/physics3d/Rigidbody3D.h"

namespace engine {

Rigidbody3D* Collider3D::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody3D>();
}

void Collider3D::OnActivated() {
    Physics3D::Add(*this);
}
void Collider3D::OnDeactivated() {
    Physics3D::Remove(*this);
}

}  // namespace engine
