#pragma once
#include <cstddef>
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/AnimationCurve.h"
#include "platform/ui/Ease.h"

namespace engine {

class CanvasGroup;
class Component;
class SceneObject;

// The settings of a started tween, by its id. They take effect from the tween's next frame, so set them
// right after starting it.
class TweenHandle {
public:
    explicit TweenHandle(int id) : id_(id) {}
    int Id() const { return id_; }
    // Waits this many seconds of scaled time before moving; the start value is read when the wait ends.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // Eases along the curve (over 0..1) instead; the same as Ease::Custom.
    TweenHandle& SetCurve(const AnimationCurve& curve);
    // Runs once, after the last frame has set the end value; never for a cancelled tween.
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    // The same with a function of `host`, skipped once the host is gone; a tween started every shot
    // completes this way without a closure to allocate.
    TweenHandle& SetOnComplete(Component& host, void (*onComplete)(Component&));

private:
    int id_;
};

// Moves a group's alpha or an object's local scale to a value over time. Tweens advance once a frame on
// the scaled game clock, standing still while the time scale is 0; a tween whose target is destroyed
// ends without completing.
class Tweens {
public:
    static TweenHandle Alpha(CanvasGroup& group, float to, float duration);
    static TweenHandle Scale(SceneObject& object, glm::vec3 to, float duration);
    // Stops the tween where it is, without its completion; false when it is not running.
    static bool Cancel(int id);
    static bool IsTweening(int id);
    static size_t ActiveCount();
};

}  // namespace engine
