/*
 * Turns hex text into colours and shifts colours by per-channel arithmetic. Malformed text gives a
 * clear colour rather than an error, and the arithmetic does not clamp its results.
 */
#include "app/ColorHelper.h"

#include <string>

engine::Color ColorHelper::ColorFromHex(std::string_view hex) {
    std::string text;
    if (hex.empty() || hex.front() != '#') text.push_back('#');
    text.append(hex);
    // The short forms double each digit: "#f06" is "#ff0066".
    if (text.size() == 4 || text.size() == 5) {
        std::string expanded = "#";
        for (size_t i = 1; i < text.size(); ++i)
            expanded.append(2, text[i]);
        text = std::move(expanded);
    }
    // By now the text starts with "#", so only six or eight digits pass; "#12345" has six
    // characters and gives clear.
    if (text.size() != 7 && text.size() != 9) return engine::Color::Clear();
    return engine::Color::ParseHex(text).value_or(engine::Color::Clear());
}

engine::Color ColorHelper::ChangeColorBrightness(engine::Color color, float correctionFactor) {
    auto adjust = [correctionFactor](float c) {
        // A channel of 0.4 becomes 0.2 at factor -0.5 and 0.7 at factor 0.5.
        return correctionFactor < 0.0f ? c * (1.0f + correctionFactor) : c + (1.0f - c) * correctionFactor;
    };
    return {adjust(color.r), adjust(color.g), adjust(color.b), color.a};
}

engine::Color ColorHelper::ApplyTint(engine::Color color, engine::Color tint, float percentage) {
    return {color.r + tint.r * percentage, color.g + tint.g * percentage, color.b + tint.b * percentage,
            color.a + tint.a * percentage};
}
