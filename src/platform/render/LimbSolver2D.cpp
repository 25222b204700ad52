#include "platform/render/LimbSolver2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace engine {

namespace {

// The angle that turns `from` onto `to`, in degrees: one arc tangent instead of one per direction.
float AngleBetween(glm::vec2 from, glm::vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

// A child's local point in its parent's space.
glm::vec2 Place(const SceneObject& o, glm::vec2 local) {
    const glm::vec3 s = o.LocalScale();
    const glm::vec2 scaled(local.x * s.x, local.y * s.y);
    const glm::vec2 turn = o.LocalCosSin();
    const float c = turn.x, n = turn.y;
    return glm::vec2(o.LocalPosition()) + glm::vec2(c * scaled.x - n * scaled.y, n * scaled.x + c * scaled.y);
}

}  // namespace

void LimbSolver2D::Solve(SceneObject& target) {
    if (!upper || !lower || !effector) return;
    // Worked out in the upper bone's parent space, from the bones' local placements: one world mapping
    // for the target, none for the bones.
    if (lower->Parent() != upper.Get() || effector->Parent() != lower.Get()) return;
    const SceneObject* parent = upper->Parent();
    const glm::vec2 t =
        parent ? glm::vec2(parent->InverseTransformPoint(target.Position())) : glm::vec2(target.Position());
    const float amount = std::min(weight, 1.0f);
    const glm::vec2 a(upper->LocalPosition());
    const glm::vec2 elbowLocal(lower->LocalPosition()), handLocal(effector->LocalPosition());
    glm::vec2 b = Place(*upper, elbowLocal);
    glm::vec2 c = Place(*upper, Place(*lower, handLocal));
    const float l1 = glm::length(b - a), l2 = glm::length(c - b);
    if (l1 < 1e-5f || l2 < 1e-5f || glm::length(t - a) < 1e-5f) return;
    const float reach = std::clamp(glm::length(t - a), std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
    // The elbow's angle off the line to the target, by the law of cosines.
    const float cosine = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2.0f * l1 * reach), -1.0f, 1.0f);
    const float bend = glm::degrees(std::acos(cosine)) * (flip ? -1.0f : 1.0f);
    upper->SetLocalRotation(upper->LocalRotation() + Wrap(AngleBetween(b - a, t - a) + bend) * amount);
    b = Place(*upper, elbowLocal);
    c = Place(*upper, Place(*lower, handLocal));
    if (glm::length(t - b) > 1e-5f) {
        lower->SetLocalRotation(lower->LocalRotation() + Wrap(AngleBetween(c - b, t - b)) * amount);
    }
    ApplyRotation(*effector, target);
}

}  // namespace engine
