#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/render/HumanBodyBones.h"

namespace Utilities {

// Hangs the object on a bone of a humanoid rig when it is created (a prop in a hand, a hat on the
// head), where it already is in the world; from then on it moves with the bone.
class BoneTransformHelper : public engine::Component {
public:
    engine::HumanBodyBones bone = engine::HumanBodyBones::Hips;
    engine::Ref<engine::Animator> anim;

    void OnCreated() override;
};

}  // namespace Utilities
