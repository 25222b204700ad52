#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

// Pushes the body on its object at every physics step with a force in world axes plus one in the
// object's own axes.
class ConstantForce2D : public Component {
public:
    glm::vec2 force{0.0f};
    glm::vec2 relativeForce{0.0f};

    void PhysicsTick() override {
        if (force == glm::vec2(0.0f) && relativeForce == glm::vec2(0.0f)) return;
        Rigidbody2D* body = Owner().GetComponent<Rigidbody2D>();
        if (!body || !body->Simulated()) return;
        body->AddForce(force + glm::vec2(Owner().TransformDirection({relativeForce, 0.0f})));
    }
};

}  // namespace engine
