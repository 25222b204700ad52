#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

// Pushes a body with a constant force at every physics step.
class AddConstantForceToRigidbody : public engine::Component {
public:
    glm::vec2 force{-1.0f, 0.0f};
    engine::Ref<engine::Rigidbody2D> rb;

    void PhysicsTick() override {
        if (rb) rb->AddForce(force);
    }
};
