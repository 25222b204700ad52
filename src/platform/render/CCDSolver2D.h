#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/IKSolver2D.h"

namespace engine {

// A chain of bones (a spine, a tail) that bends towards the target by cyclic coordinate descent: from
// the bone next to the effector back to the root, each turns so that the effector points at the target.
class CCDSolver2D : public IKSolver2D {
public:
    std::vector<Ref<SceneObject>> bones;  // root first; the last is the effector
    int iterations = 6;
    float tolerance = 0.01f;  // world units
    float velocity = 0.5f;    // share of each bone's turn per iteration

protected:
    void Solve(SceneObject& target) override;
    SceneObject* Effector() const override { return bones.empty() ? nullptr : bones.back().Get(); }
};

}  // namespace engine
