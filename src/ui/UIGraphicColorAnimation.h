#pragma once
#include "platform/core/Color.h"
#include "platform/ui/Graphic.h"
#include "ui/UIAnimationMath.h"
#include "ui/UICurveAnimation.h"

// Blends the colour of a graphic (an image or a label) from `info.from` (hidden) to `info.to` (shown);
// colours within 1e-10 (squared, over the four channels) count as equal.
template <class TInfo>
class UIGraphicColorAnimation : public UICurveAnimation<TInfo, engine::Color> {
protected:
    virtual engine::Graphic* Target() const = 0;

    engine::Color Read() const override {
        const engine::Graphic* g = Target();
        return g ? g->color : engine::Color{};
    }
    void Write(const engine::Color& value) override {
        if (engine::Graphic* g = Target()) g->color = value;
    }
    engine::Color EndValue(bool show) const override { return show ? this->info.to : this->info.from; }
    bool AlreadyThere(const engine::Color& value, const engine::Color& end) const override {
        return UIAnimationMath::SameColor(value, end);
    }
    engine::Color Interpolate(float v) override {
        return engine::Color::Lerp(this->current_, this->target_, v);
    }
};
