#pragma once
#include "ui/bars/BarUI.h"

// A bar whose fill moves linearly to a new value over `duration` seconds (the text changes at once).
class BarUILerp : public BarUI {
public:
    float duration = 10.0f;

    float CurrentValue() const { return lerpValue; }
    void OnCreated() override;
    void UpdateUI() override {}
    void SetValue(float v) override;
    using BarUI::SetValue;
    void SetValueWithoutLerp(float v, float m) override;
    void Tick() override;

private:
    float lerpValue = 0.0f;
    float oldValue = 0.0f;
    float timer = 0.0f;
};
