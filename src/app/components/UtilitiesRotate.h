#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Utilities {

// Turns the object's y angle by 100 degrees per second of scaled time (a turntable for 3D models; a
// flat object keeps its z angle).
class Rotate : public engine::Component {
public:
    glm::vec3 angle{0.0f};

    void OnFirstTick() override { angle = {0.0f, 0.0f, Owner().LocalRotation()}; }
    void Tick() override {
        angle.y += 100.0f * engine::Time::DeltaTime();
        Owner().SetLocalRotation(angle.z);
    }
};

}  // namespace Utilities
