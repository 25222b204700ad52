/*
 * Starts a timed routine, only on an object active in the hierarchy, that clears the collider's
 * trigger flag after the wait.
 */
#include "app/components/Enable2DCollider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

void Enable2DCollider::Restart() {
    if (Owner().ActiveInHierarchy()) StartRoutine(MakeSolid());
}

engine::Routine Enable2DCollider::MakeSolid() {
    co_await engine::WaitForSeconds(t);
    if (auto* collider = Owner().GetComponent<engine::Collider2D>()) collider->SetIsTrigger(false);
}
