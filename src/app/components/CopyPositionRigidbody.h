#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

// Keeps a rigid body on another object, at each physics step (x, y and rotation).
class CopyPositionRigidbody : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SceneObject> toCopy;
    bool copy = false;
    bool copyPosition = true;  // not read: position and rotation are always taken
    bool copyRotation = true;  // not read
    float speed = 20.0f;       // not read

    void PhysicsTick() override {
        if (!toCopy || !copy || !rb) return;
        const glm::vec3 p = toCopy->Position();
        rb->Owner().SetPosition({p.x, p.y, rb->Owner().Position().z});
        rb->Owner().SetRotation(toCopy->Rotation());
    }
};
