#pragma once
// Internal to platform/physics: the 2D affine maths shared by the colliders' own tests and the fixtures
// built from them. No Box2D here.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace engine::physics {

// A 2D affine transform as a 3x3 matrix (column-major, like glm).
inline glm::mat3 To2D(const glm::mat4& m) {
    return glm::mat3(m[0][0], m[0][1], 0.0f, m[1][0], m[1][1], 0.0f, m[3][0], m[3][1], 1.0f);
}
inline glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}
// The largest stretch of the transform: how a radius grows under it.
inline float ScaleOf(const glm::mat3& m) {
    return std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
}
inline glm::mat3 Trs(glm::vec2 position, float degrees, glm::vec2 scale) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return glm::mat3(c * scale.x, s * scale.x, 0.0f, -s * scale.y, c * scale.y, 0.0f, position.x, position.y,
                     1.0f);
}
inline glm::mat3 LocalMatrix(const SceneObject& o) {
    return Trs(glm::vec2(o.LocalPosition()), o.LocalRotation(), glm::vec2(o.LocalScale()));
}

// A capsule as two end circles and the box between them, in the collider's space.
struct CapsuleParts {
    glm::vec2 a{0.0f}, b{0.0f};
    float radius = 0.0f;
    glm::vec2 boxHalf{0.0f};  // zero when the capsule is a circle
};
inline CapsuleParts SplitCapsule(const ColliderShape2D& s) {
    CapsuleParts p;
    const float across = s.vertical ? s.size.x : s.size.y;
    const float along = s.vertical ? s.size.y : s.size.x;
    p.radius = std::max(across, 0.0f) * 0.5f;
    const float half = std::max(along * 0.5f - p.radius, 0.0f);
    const glm::vec2 axis = s.vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    p.a = s.offset - axis * half;
    p.b = s.offset + axis * half;
    p.boxHalf =
        half > 0.0f ? (s.vertical ? glm::vec2(p.radius, half) : glm::vec2(half, p.radius)) : glm::vec2(0.0f);
    return p;
}

inline float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace engine::physics
