/*
 * Runs the shared part of an IK solve: LateTick finds the target, skips an unchanged chain, calls
 * the derived Solve and records what it solved for. Derived solvers bend bones through the turning
 * helpers here.
 */
#include "platform/render/IKSolver2D.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace engine {

float IKSolver2D::Wrap(float degrees) {
    // fmod keeps the sign of its input, hence the correction: -190 gives -10, then 350, then 170.
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

namespace {
glm::vec2 InSpaceOf(const SceneObject* parent, glm::vec3 world) {
    return parent ? glm::vec2(parent->InverseTransformPoint(world)) : glm::vec2(world);
}
}  // namespace

SceneObject* IKSolver2D::Target() const {
    return Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
}

void IKSolver2D::LateTick() {
    if (weight <= 0.0f) return;
    SceneObject* target = Target();
    if (!target) return;
    SceneObject* effector = Effector();
    // A changed weight or rotation setting forces a new solve even when nothing moved.
    if (solvedAt_ != 0 && effector && solvedTarget_.Get() == target && solvedEffector_.Get() == effector &&
        solvedWeight_ == weight && solvedConstrained_ == constrainRotation &&
        !target->TransformChangedSince(solvedAt_) && !effector->TransformChangedSince(solvedAt_)) {
        return;
    }
    Solve(*target);
    // Read after Solve, so the solver's own turns do not count as changes next frame.
    solvedAt_ = SceneObject::TransformClock();
    if (solvedTarget_.Get() != target) solvedTarget_ = target;
    if (solvedEffector_.Get() != effector) solvedEffector_ = effector;
    solvedWeight_ = weight;
    solvedConstrained_ = constrainRotation;
}

void IKSolver2D::TurnTowards(SceneObject& bone, glm::vec3 from, glm::vec3 to, float amount) {
    const SceneObject* parent = bone.Parent();
    const glm::vec2 pivot = InSpaceOf(parent, bone.Position());
    const glm::vec2 a = InSpaceOf(parent, from) - pivot, b = InSpaceOf(parent, to) - pivot;
    // Points this close to the pivot give no dependable direction.
    if (glm::length(a) < 1e-5f || glm::length(b) < 1e-5f) return;
    // Cross and dot products give the signed angle: from (1,0) to (0,1) is 90 degrees, turned by
    // 45 at amount 0.5.
    const float delta = Wrap(glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b))));
    bone.SetLocalRotation(bone.LocalRotation() + delta * amount);
}

void IKSolver2D::ApplyRotation(SceneObject& effector, const SceneObject& target) const {
    if (!constrainRotation) return;
    // Wrapping takes the shorter way round: a difference of 350 becomes -10.
    const float delta = Wrap(target.Rotation() - effector.Rotation());
    effector.SetLocalRotation(effector.LocalRotation() + delta * std::fmin(weight, 1.0f));
}

}  // namespace engine
