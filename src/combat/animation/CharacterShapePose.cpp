/*
 * Turns animator flags and triggers into a state each tick, then drives the legs, scale and fall
 * angle from that state. The triggers are read before the flags, so a death overrides any jump or
 * drop still flagged. Leg angles and the fall carry over between frames and ease towards their
 * goals, while the scales are computed afresh.
 */
#include "combat/animation/CharacterShapePose.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"

void CharacterShapePose::OnCreated() {
    if (!anim) anim = Owner().GetComponent<engine::Animator>();
    up_ = engine::Animator::StringToHash("up");
    down_ = engine::Animator::StringToHash("down");
    death_ = engine::Animator::StringToHash("Death");
    revive_ = engine::Animator::StringToHash("Revive");
}

void CharacterShapePose::Tick() {
    if (!anim || !pose) return;
    const float now = engine::Time::ScaledTime();
    const float dt = engine::Time::DeltaTime();
    // Death is read before revive, so when both are set in one frame the character ends up
    // standing.
    if (anim->ConsumeTrigger(death_)) state_ = State::Dead;
    if (anim->ConsumeTrigger(revive_)) state_ = State::Standing;
    if (state_ != State::Dead) {
        // Up wins over down when both flags are set.
        const State next = anim->GetBool(up_)     ? State::Jumping
                           : anim->GetBool(down_) ? State::Dropping
                                                  : State::Standing;
        // Stamped only on the change from air to ground; a revive has already set Standing, so it
        // causes no squash.
        if (next == State::Standing && state_ != State::Standing) landedAt_ = now;
        state_ = next;
    }

    // Legs: tucked for the jump, apart for the drop, straight when standing or fallen.
    float front = 0.0f, back = 0.0f;
    if (state_ == State::Jumping) {
        front = 38.0f;
        back = -18.0f;
    } else if (state_ == State::Dropping) {
        front = -14.0f;
        back = 16.0f;
    }
    // Exponential easing keeps the pace independent of frame rate: at 1/60 s a leg covers about
    // 26% of the remaining angle.
    const float follow = 1.0f - std::exp(-18.0f * dt);
    front_ += (front - front_) * follow;
    back_ += (back - back_) * follow;
    if (frontLeg) frontLeg->SetLocalRotation(front_);
    if (backLeg) backLeg->SetLocalRotation(back_);

    // The pose root: stretched in the air, squashed for a moment on landing; the chest breathes when
    // standing.
    glm::vec3 scale(1.0f), chest(1.0f);
    if (state_ == State::Jumping || state_ == State::Dropping) {
        scale = {0.95f, 1.06f, 1.0f};
    } else if (const float since = now - landedAt_; since < landingTime) {
        // Half a sine wave, so the squash starts and ends at normal size; halfway, at 0.08 s of
        // 0.16, the scale is 1.12 wide and 0.84 high.
        const float k = std::sin(3.14159265f * since / landingTime);
        scale = {1.0f + 0.12f * k, 1.0f - 0.16f * k, 1.0f};
    } else if (state_ == State::Standing) {
        chest.y = 1.0f + 0.012f * std::sin(now * 5.0f);
    }
    pose->SetLocalScale(scale);
    if (breath) breath->SetLocalScale(chest);
    const float fall = state_ == State::Dead ? deathAngle : 0.0f;
    // With the defaults 82 / 0.45 gives about 182 degrees per second, for falling and getting up
    // alike; a zero time makes the fall practically instant.
    const float speed = deathTime > 0.0f ? deathAngle / deathTime : 1e6f;
    fallAngle_ += std::clamp(fall - fallAngle_, -speed * dt, speed * dt);
    pose->SetLocalRotation(fallAngle_);  // backwards: the pose is mirrored with the character
}
