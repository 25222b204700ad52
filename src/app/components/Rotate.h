#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

// Spins the object about an axis of its own at `speed` degrees per second of scaled time. An axis
// along z turns it in the plane, as a 2D object turns; any other tilts it in 3D.
class Rotate : public engine::Component {
public:
    float speed = 10.0f;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};

    void Tick() override {
        if (axis == glm::vec3(0.0f)) return;
        const float degrees = speed * engine::Time::DeltaTime();
        if (axis.x == 0.0f && axis.y == 0.0f) {
            Owner().SetLocalRotation(Owner().LocalRotation() + degrees * (axis.z < 0.0f ? -1.0f : 1.0f));
            return;
        }
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
        engine::Orientation3D::SetLocal(Owner(), engine::Orientation3D::Local(Owner()) * turn);
    }
};
