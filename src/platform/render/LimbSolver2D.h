#pragma once
#include "platform/core/Ref.h"
#include "platform/render/IKSolver2D.h"

namespace engine {

// Two bones (an arm, a leg) that reach for the target: the upper bone turns at its joint, the lower at
// the elbow, the effector is the end of the lower bone (the lower bone a child of the upper, the
// effector a child of the lower).
class LimbSolver2D : public IKSolver2D {
public:
    Ref<SceneObject> upper;
    Ref<SceneObject> lower;
    Ref<SceneObject> effector;
    bool flip = false;  // bend the other way

protected:
    void Solve(SceneObject& target) override;
    SceneObject* Effector() const override { return effector.Get(); }
};

}  // namespace engine
