#pragma once
#include "platform/core/Time.h"
#include "ui/UIAnimation.h"

// The common behaviour of the UI animations that move their property themselves, every tick, along
// their settings' curve. A movement ends on the first tick on which the curve's value reaches 1 (with
// the default curve: once `duration` has passed; a curve that stays below 1 never ends). Time is the
// scaled game clock, so movements stand still while the time scale is 0.
template <class TInfo, class TValue>
class UICurveAnimation : public UIAnimation {
public:
    TInfo info;

    UIAnimationInfo& InfoBase() override { return info; }

    void Animate(bool show) override {
        UIAnimation::Animate(show);
        current_ = Read();
        target_ = EndValue(Showing());
        if (AlreadyThere(current_, target_)) {
            OnAnimationFinish();
            return;
        }
        startTime_ = engine::Time::ScaledTimeAsDouble();
    }

    void Tick() override {
        if (!Animating()) return;
        const double elapsed = engine::Time::ScaledTimeAsDouble() - startTime_;
        const float t = info.duration > 0.0f ? static_cast<float>(elapsed / info.duration) : 1.0f;
        const float v = info.customCurve.Evaluate(t);
        if (v >= 1.0f) {
            OnAnimationFinish();
            return;
        }
        Write(Interpolate(v));
        AfterChange();
    }

    void OnAnimationFinish() override {
        Write(target_);
        UIAnimation::OnAnimationFinish();
        AfterChange();
    }

    void SkipAnimation(bool show) override {
        UIAnimation::SkipAnimation(show);
        const TValue end = EndValue(show);
        Write(end);
        OnSkipped(end);
        AfterChange();
    }

protected:
    virtual TValue Read() const = 0;
    virtual void Write(const TValue& value) = 0;
    virtual TValue EndValue(bool show) const = 0;
    virtual bool AlreadyThere(const TValue& value, const TValue& end) const = 0;
    // The property's value at curve value v between current_ and target_.
    virtual TValue Interpolate(float v) = 0;
    virtual void OnSkipped(const TValue& /*end*/) {}
    virtual void AfterChange() {}

    TValue current_{};
    TValue target_{};
    double startTime_ = 0.0;
};
