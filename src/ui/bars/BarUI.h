#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Graphic;
class Image;
class Label;
}  // namespace engine

// A value out of a maximum shown as a filled bar and, optionally, a text: the value with up to two
// decimals, its big-number text (roundText) or a percentage (showTextAsPercentage, which wins).
class BarUI : public engine::Component {
public:
    bool roundText = true;
    bool showTextAsPercentage = false;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> bar;
    float max = 0.0f;
    float value = 0.0f;
    engine::Ref<engine::Graphic> background;

    void OnCreated() override { SetValue(value); }
    virtual void UpdateUI();
    virtual void SetValue(float v);
    virtual void SetValueWithoutLerp(float v, float m) { SetValue(v, m); }
    virtual void SetValue(float v, float m);
    virtual void SetTextValue(const std::string& shown);
    virtual void SetTextValue(float v);
    // The fill takes the colour; the bar's own image a darker one.
    void SetColor(engine::Color color);
};
