/*
 * Fades a canvas group with a coroutine that writes alpha once a frame, measured in scaled time.
 */
#include "ui/EaseInOutAnimation.h"

#include "platform/core/Time.h"

void EaseInOutAnimation::Animate(bool show, engine::CanvasGroup& group, float duration,
                                 std::optional<engine::AnimationCurve> curve) {
    StartRoutine(Anim(show, &group, duration, curve ? std::move(*curve) : defaultCurve));
}

engine::Routine EaseInOutAnimation::Anim(bool show, engine::Ref<engine::CanvasGroup> group, float duration,
                                         engine::AnimationCurve curve) {
    // A group already at its target alpha is left alone, input flags included.
    if (!group || group->alpha == (show ? 1.0f : 0.0f)) co_return;
    const float start = engine::Time::ScaledTime();
    const float end = start + duration;
    while (engine::Time::ScaledTime() <= end) {
        // Hiding mirrors the curve: a value of 0.2 gives alpha 0.8. A zero duration reads the
        // curve at 1 instead of dividing by zero.
        const float v = curve.Evaluate(duration > 0 ? (engine::Time::ScaledTime() - start) / duration : 1.0f);
        group->alpha = show ? v : 1.0f - v;
        co_await engine::NextFrame();
        if (!group) co_return;
    }
    // The last frame seldom falls exactly on the end time, so the final alpha is set here.
    group->alpha = show ? 1.0f : 0.0f;
    group->blocksRaycasts = show;
    group->interactable = show;
}
