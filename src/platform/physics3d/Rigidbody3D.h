#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace engine {

// A 3D body moved from code: MovePosition and MoveRotation (world placement) take effect at the next
// physics step, as a kinematic body's would. There are no forces, gravity or collisions in 3D; colliders
// on the object and below it move with it.
class Rigidbody3D : public Component {
public:
    // The body's world placement: its object's.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    void OnDeactivated() override;

private:
    friend class Physics3D;
    void Step();

    glm::vec3 targetPosition_{0.0f};
    glm::quat targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool movePosition_ = false;
    bool moveRotation_ = false;
    bool queued_ = false;
};

}  // namespace engine
