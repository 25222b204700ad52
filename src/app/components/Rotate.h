#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

// Spins the object about an axis at `speed` degrees per second of scaled time. Objects turn about z
// only, so only the axis's z part turns them.
class Rotate : public engine::Component {
public:
    float speed = 10.0f;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};

    void Tick() override {
        Owner().SetLocalRotation(Owner().LocalRotation() + speed * engine::Time::DeltaTime() * axis.z);
    }
};
