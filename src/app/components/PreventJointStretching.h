#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Keeps a jointed part from drifting away from its parent: past the distance it had at creation, it is
// put back where it last was within it.
class PreventJointStretching : public engine::Component {
public:
    float threshold = 0.1f;
    engine::Ref<engine::SceneObject> parent;
    glm::vec3 lastValidPosition{0.0f};

    void OnCreated() override {
        lastValidPosition = Owner().LocalPosition();
        if (parent) threshold = glm::length(Owner().Position() - parent->Position());
    }
    void PhysicsTick() override {
        if (!parent) return;
        if (glm::length(Owner().Position() - parent->Position()) > threshold) {
            Owner().SetLocalPosition(lastValidPosition);
        } else {
            lastValidPosition = Owner().LocalPosition();
        }
    }
};
