#pragma once
#include "app/Events.h"
#include "platform/core/AnimationCurve.h"

// The settings every UI animation kind shares, stored inside the animation component.
struct UIAnimationInfo {
    // The ease number that means "follow customCurve" (the per-frame kinds always do).
    static constexpr int kCustomCurveEase = 38;

    virtual ~UIAnimationInfo() = default;

    float duration = 0.25f;  // seconds of one show or hide movement
    float delay = 0.0f;      // seconds between the animator's call and the start of the movement
    bool initialValue = false;
    Events::Event OnAnimationFinish;  // every time this animation finishes a movement
    int easeType = kCustomCurveEase;
    engine::AnimationCurve customCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // From the animator's call to the end of the movement.
    float TotalTime() const { return duration + delay; }
};
