/*
 * Formats a clamped value for the label and sets the fill to value over maximum. Both setters end
 * in UpdateUI, which subclasses replace to draw differently.
 */
#include "ui/bars/BarUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/CustomMath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void BarUI::SetValue(float v) {
    value = v;
    if (text) SetTextValue(v);
    UpdateUI();
}

void BarUI::SetValue(float v, float m) {
    // The maximum goes in first, since the text and the fill are both worked out from it.
    max = m;
    SetValue(v);
}

void BarUI::UpdateUI() {
    if (bar) bar->fillAmount = value / max;
}

void BarUI::SetTextValue(const std::string& shown) {
    if (text) text->text = shown;
}

void BarUI::SetTextValue(float v) {
    const float c = std::clamp(v, 0.0f, std::max(0.0f, max));
    // Later lines override earlier ones: 30 of 120 gives "30", then its big-number text, then
    // "25%" when percentages are on.
    std::string shown = c == std::floor(c) ? fmt::format("{:.0f}", c) : fmt::format("{:.2f}", c);
    if (roundText) shown = Utilities::Math::CustomMath::BigToString(c);
    if (showTextAsPercentage) shown = fmt::format("{:.0f}%", std::clamp(c / max, 0.0f, 1.0f) * 100.0f);
    SetTextValue(shown);
}

void BarUI::SetColor(engine::Color color) {
    if (bar) bar->color = color;
    // Skipped when the bar is this object's own image, or the fill would be dimmed as well.
    if (auto* own = Owner().GetComponent<engine::Image>(); own && own != bar.Get())
        own->color = {color.r / 2, color.g / 2, color.b / 2, color.a};
}
