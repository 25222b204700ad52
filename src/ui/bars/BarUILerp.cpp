/*
 * Moves the fill in Tick from the value on display to the target, while the base class stores the
 * target and sets the text.
 */
#include "ui/bars/BarUILerp.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void BarUILerp::OnCreated() {
    SetValue(value);
    lerpValue = oldValue = value;
}

void BarUILerp::SetValue(float v) {
    // Starting from the displayed value keeps the fill from jumping when a move is interrupted.
    oldValue = lerpValue;
    timer = 0.0f;
    BarUI::SetValue(v);
}

void BarUILerp::SetValueWithoutLerp(float v, float m) {
    BarUI::SetValue(v, m);
    lerpValue = oldValue = v;
    timer = duration;
    if (bar) bar->fillAmount = v / m;
}

void BarUILerp::Tick() {
    // The timer counts fractions of the move: 5 s into a duration of 10 s it is 0.5.
    timer += engine::Time::DeltaTime() / duration;
    const float t = std::clamp(timer, 0.0f, 1.0f);
    lerpValue = oldValue + (value - oldValue) * t;
    if (bar) bar->fillAmount = lerpValue / max;
}
