/*
 * Works out a cover's opacity from the time since its animator was triggered. Tick restarts the
 * clock on the trigger, advances it and writes the alpha; at rest the cover is clear and does not
 * block raycasts.
 */
#include "tutorials/cinematics/poses/DarkScreenPose.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace Cinematics {

void DarkScreenPose::Tick() {
    if (!anim || !cover) return;
    static const int32_t show = engine::Animator::StringToHash("Show");
    if (anim->ConsumeTrigger(show)) elapsed_ = 0.0f;
    float alpha = 0.0f;
    if (elapsed_ >= 0.0f) {
        elapsed_ += engine::Time::DeltaTime();
        if (elapsed_ < timeToHide) {
            alpha = elapsed_ / timeToHide;
        } else if (elapsed_ < duration) {
            // With the default times, 0.575 s gives 1 - 0.425 / 0.85 = 0.5.
            alpha = 1.0f - (elapsed_ - timeToHide) / std::max(duration - timeToHide, 1e-3f);
        } else {
            elapsed_ = -1.0f;
        }
    }
    cover->alpha = std::clamp(alpha, 0.0f, 1.0f);
    cover->blocksRaycasts = alpha > 0.0f;
}

}  // namespace Cinematics
