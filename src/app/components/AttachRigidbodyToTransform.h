#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody3D;
}

namespace Utilities::Physic {

// Carries a 3D body with a target object (a prop held in a hand) through the physics step: the body keeps
// the placement it had under its parent, now taken relative to the target.
class AttachRigidbodyToTransform : public engine::Component {
public:
    engine::Ref<engine::Rigidbody3D> rb;
    engine::Ref<engine::SceneObject> target;
    bool removeParentOnStart = false;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the body's local orientation at creation
    glm::vec3 startPosition{0.0f};                    // its local position then

    void OnCreated() override;
    void PhysicsTick() override;
};

}  // namespace Utilities::Physic
