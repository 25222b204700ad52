#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Orientation3D.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Utilities {

// Turns the object about the world's y axis by 100 degrees per second of scaled time (a turntable for
// 3D models), keeping its other Euler angles.
class Rotate : public engine::Component {
public:
    glm::vec3 angle{0.0f};

    void OnFirstTick() override {
        angle = engine::Orientation3D::ToEuler(engine::Orientation3D::World(Owner()));
    }
    void Tick() override {
        angle.y += 100.0f * engine::Time::DeltaTime();
        engine::Orientation3D::SetWorld(Owner(), engine::Orientation3D::FromEuler(angle));
    }
};

}  // namespace Utilities
