#pragma once
#include <string_view>

#include "platform/core/Color.h"

// Colour helpers of reward texts, tinted images and bars. Stateless.
class ColorHelper {
public:
    // "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA", the "#" optional; transparent black when malformed.
    static engine::Color ColorFromHex(std::string_view hex);
    // Below 0 darkens (red, green and blue times 1 + factor); from 0 up lightens (each moved toward 1 by
    // the factor). Alpha stays.
    static engine::Color ChangeColorBrightness(engine::Color color, float correctionFactor);
    // color + tint * percentage on all four channels, unclamped.
    static engine::Color ApplyTint(engine::Color color, engine::Color tint, float percentage);
};
