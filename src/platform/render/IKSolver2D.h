#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

// Base of the 2D inverse-kinematics solvers: bones are scene objects; the target is the solver's first
// child. A solver bends its bones in LateTick, blended with the animated pose by `weight` (0: off).
// Angles are worked out in the space of the chain's parent, so a mirrored character solves as well.
// A chain whose target and bones have not moved since its last solve keeps its pose (a character
// standing still): solving it again would only stir rounding. Moving the whole character with its
// body moves chain and target alike, so that needs no new solve either.
class IKSolver2D : public Component {
public:
    float weight = 1.0f;
    // The effector also takes the target's rotation.
    bool constrainRotation = false;

    SceneObject* Target() const;
    void LateTick() override;

protected:
    virtual void Solve(SceneObject& target) = 0;
    // The end of the chain: the bones are it and the objects above it.
    virtual SceneObject* Effector() const = 0;
    // Turns `bone` about its own position so that `from` (a world point moved with it) points at `to`,
    // by `weight` of the angle between them, measured in the bone's parent space.
    static void TurnTowards(SceneObject& bone, glm::vec3 from, glm::vec3 to, float amount);
    void ApplyRotation(SceneObject& effector, const SceneObject& target) const;
    // An angle in degrees brought into [-180, 180).
    static float Wrap(float degrees);

private:
    // What the last solve was for, and the transform clock after it (0: none yet).
    uint64_t solvedAt_ = 0;
    Ref<SceneObject> solvedTarget_;
    Ref<SceneObject> solvedEffector_;
    float solvedWeight_ = 0.0f;
    bool solvedConstrained_ = false;
};

}  // namespace engine
