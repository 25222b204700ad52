/*
 * Scales a bubble's body by an openness between 0 and 1. Each tick first takes over a state jump,
 * then moves the openness towards the animator's flag and last maps it to a scale.
 */
#include "tutorials/cinematics/poses/SpeechBubblePose.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"

namespace Cinematics {

void SpeechBubblePose::Tick() {
    if (!anim) return;
    static const int32_t open = engine::Animator::StringToHash("Open");
    static const int32_t idle = engine::Animator::StringToHash("IdleSpeachBubble");
    static const int32_t closed = engine::Animator::StringToHash("ClosedSpeechBubble");
    // Comparing the counters applies a jump once; otherwise an animator still reporting the idle
    // state would reset the openness to 1 every tick.
    if (anim->StateJumps() != jumps_) {
        jumps_ = anim->StateJumps();
        if (anim->CurrentState() == idle) openness_ = 1.0f;
        if (anim->CurrentState() == closed) openness_ = 0.0f;
    }
    // A showTime of 0 or less opens or closes the bubble in a single tick.
    const float step = showTime > 0.0f ? engine::Time::DeltaTime() / showTime : 1.0f;
    openness_ = std::clamp(openness_ + (anim->GetBool(open) ? step : -step), 0.0f, 1.0f);
    if (!body) return;
    // A small overshoot on the way out of the closed state, as a bubble pops.
    const float t = openness_;
    // The second term vanishes at both ends, so t = 0 gives 0 and t = 1 gives 1; at t = 0.5 it
    // adds 0.06 to 0.5.
    const float pop = t * t * (3.0f - 2.0f * t) + 0.12f * t * (1.0f - t) * 4.0f * (1.0f - t);
    const glm::vec3 scale(pop, pop, 1.0f);
    if (body->LocalScale() != scale) body->SetLocalScale(scale);
}

}  // namespace Cinematics
