/*
 * Bends a bone chain towards the target in repeated passes, stopping early once the effector is
 * within tolerance.
 */
#include "platform/render/CCDSolver2D.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

void CCDSolver2D::Solve(SceneObject& target) {
    if (bones.size() < 2 || !bones.back()) return;
    SceneObject& effector = *bones.back();
    const float amount = std::min(weight, 1.0f) * velocity;
    for (int i = 0; i < iterations; ++i) {
        if (glm::length(glm::vec2(effector.Position() - target.Position())) <= tolerance) break;
        // With four bones this visits 2, 1, 0; the effector's position is read afresh after each
        // turn.
        for (size_t b = bones.size() - 1; b-- > 0;) {
            if (bones[b]) TurnTowards(*bones[b], effector.Position(), target.Position(), amount);
        }
    }
    ApplyRotation(effector, target);
}

}  // namespace engine
