#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// While `updating`, holds its object at an offset from where it stood on the first such tick.
class TestTargetOffset : public engine::Component {
public:
    glm::vec3 offsetPosition{0.0f};
    glm::vec3 offsetRotation{0.0f};  // angles in degrees
    bool updating = false;

    void Tick() override;

private:
    bool updatingTrigger_ = false;  // the start is remembered
    glm::vec3 startPosition_{0.0f};
    glm::vec3 startRotation_{0.0f};
};
