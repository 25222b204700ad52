#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}

// The animation states of a character drawn as shapes, read from its animator each frame: standing
// (breathing), the jump ("up"), the drop ("down"), a squash on landing, the fall on "Death" and getting
// up again on "Revive". It moves the legs and the pose root (whose origin is at the feet); the arms and
// the upper body are the solvers' and the aim's. The breathing swells the torso and head only, so the
// arms and the weapon stay still and their solvers settle while the character stands.
class CharacterShapePose : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> pose;  // at the feet: squashed and toppled
    engine::Ref<engine::SceneObject> frontLeg;
    engine::Ref<engine::SceneObject> backLeg;
    engine::Ref<engine::SceneObject> breath;  // the torso and head, below the spine
    float landingTime = 0.16f;                // seconds of the landing squash
    float deathAngle = 82.0f;                 // degrees the character falls back by
    float deathTime = 0.45f;                  // seconds of the fall

    enum class State { Standing, Jumping, Dropping, Dead };
    State Current() const { return state_; }

    void OnCreated() override;
    void Tick() override;

private:
    int32_t up_ = 0, down_ = 0, death_ = 0, revive_ = 0;
    State state_ = State::Standing;
    float landedAt_ = -1e9f;
    float fallAngle_ = 0.0f;
    float front_ = 0.0f, back_ = 0.0f;
};
