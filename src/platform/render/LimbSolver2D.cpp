#include "platform/render/LimbSolver2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace engine {

void LimbSolver2D::Solve(SceneObject& target) {
    if (!upper || !lower || !effector) return;
    const float amount = std::min(weight, 1.0f);
    const glm::vec3 a = upper->Position(), b = lower->Position(), c = effector->Position();
    const glm::vec3 t = target.Position();
    const float l1 = glm::length(glm::vec2(b - a)), l2 = glm::length(glm::vec2(c - b));
    if (l1 < 1e-5f || l2 < 1e-5f) return;
    const float reach =
        std::clamp(glm::length(glm::vec2(t - a)), std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
    // The elbow's angle off the line to the target, by the law of cosines.
    const float cosine = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2.0f * l1 * reach), -1.0f, 1.0f);
    const float bend = std::acos(cosine) * (flip ? -1.0f : 1.0f);
    // Where the elbow should be, in world space (a rotation of the target line about the joint; the
    // mirror of the character is taken care of by working in the parent's space).
    const SceneObject* parent = upper->Parent();
    const glm::vec2 pa = parent ? glm::vec2(parent->InverseTransformPoint(a)) : glm::vec2(a);
    const glm::vec2 pt = parent ? glm::vec2(parent->InverseTransformPoint(t)) : glm::vec2(t);
    const glm::vec2 line = glm::normalize(pt - pa);
    const float cs = std::cos(bend), sn = std::sin(bend);
    const glm::vec2 elbowDir(line.x * cs - line.y * sn, line.x * sn + line.y * cs);
    const glm::vec2 pe =
        pa + elbowDir * glm::length(glm::vec2(parent ? parent->InverseTransformPoint(b) : b) - pa);
    const glm::vec3 elbow = parent ? parent->TransformPoint({pe, 0.0f}) : glm::vec3(pe, 0.0f);
    TurnTowards(*upper, b, elbow, amount);
    TurnTowards(*lower, effector->Position(), t, amount);
    ApplyRotation(*effector, target);
}

}  // namespace engine
