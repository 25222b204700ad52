#include "platform/core/Orientation3D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace engine {

namespace {
constexpr glm::vec3 kZ{0.0f, 0.0f, 1.0f};

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kZ);
}
}  // namespace

glm::quat Orientation3D::Local(const SceneObject& object) {
    const glm::vec4 t = object.LocalTilt();
    return AboutZ(object.LocalRotation()) * glm::quat(t.w, t.x, t.y, t.z);
}

void Orientation3D::SetLocal(SceneObject& object, glm::quat q) {
    q = glm::normalize(q);
    // The turn about z is the quaternion's projection on z (its twist); what is left is the tilt.
    float angle = 0.0f;
    glm::quat tilt = q;
    if (q.w * q.w + q.z * q.z > 1e-12f) {
        angle = glm::degrees(2.0f * std::atan2(q.z, q.w));
        tilt = glm::conjugate(AboutZ(angle)) * q;
    }
    object.SetLocalRotation(angle);
    object.SetLocalTilt({tilt.x, tilt.y, tilt.z, tilt.w});
}

glm::quat Orientation3D::World(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? World(*parent) * Local(object) : Local(object);
}

void Orientation3D::SetWorld(SceneObject& object, glm::quat q) {
    const SceneObject* parent = object.Parent();
    SetLocal(object, parent ? glm::inverse(World(*parent)) * q : q);
}

glm::vec3 Orientation3D::Forward(const SceneObject& object) {
    return World(object) * kZ;
}

glm::quat Orientation3D::LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float length = glm::length(forward);
    if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = forward / length;
    glm::vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along `up`: turn +z onto it about x.
        return glm::angleAxis(glm::radians(z.y > 0.0f ? -90.0f : 90.0f), glm::vec3(1, 0, 0));
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Orientation3D::FromEuler(glm::vec3 d) {
    return glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0)) * AboutZ(d.z);
}

glm::vec3 Orientation3D::ToEuler(glm::quat q) {
    // R = Ry Rx Rz: row 1, column 2 holds -sin x; glm's matrices are indexed [column][row].
    const glm::mat3 r = glm::mat3_cast(glm::normalize(q));
    const float sx = std::clamp(-r[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f, z = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(r[2][0], r[2][2]);
        z = std::atan2(r[0][1], r[1][1]);
    } else {
        y = std::atan2(-r[0][2], r[0][0]);  // gimbal lock: all of the turn about y
    }
    return glm::degrees(glm::vec3(x, y, z));
}

}  // namespace engine
