#include "app/components/LookAtCamera.h"

#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void LookAtCamera::OnCreated() {
    if (target) return;
    if (engine::Camera* camera = engine::Camera::Main()) target = &camera->Owner();
}

void LookAtCamera::Tick() {
    if (!target) return;
    const glm::vec3 towards = target->Position() - Owner().Position();
    if (towards == glm::vec3(0.0f)) return;  // on the target: no way to look
    // A multiplier of 0 would leave no forward at all: the object then only looks at the target.
    const glm::vec3 forward =
        forwardMultiplier != 0 ? towards * static_cast<float>(forwardMultiplier) : towards;
    engine::Orientation3D::SetWorld(Owner(), engine::Orientation3D::LookRotation(forward));
}
