/*
 * Checks hex colour parsing and the brightness and tint arithmetic of ColorHelper. Both tests
 * compare through ExpectColor, which allows 1e-5 per channel for float rounding and prints the
 * case's label on failure.
 */
#include <gtest/gtest.h>

#include "app/ColorHelper.h"

namespace {

void ExpectColor(engine::Color actual, engine::Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

TEST(ColorHelper, ColorFromHexReadsTheFourHtmlFormsAndElseTransparentBlack) {
    struct Case {
        const char* hex;
        engine::Color color;
    };
    const engine::Color clear{0, 0, 0, 0};
    // Short forms double each digit: f06 reads as ff0066, and #FF61 has four digits, so its last
    // one becomes the alpha 0x11. Without alpha digits the alpha is 1. One leading # is optional,
    // but a second one fails.
    const Case cases[] = {
        {"FF6163", {1, 97 / 255.0f, 99 / 255.0f, 1}},
        {"#FF6163", {1, 97 / 255.0f, 99 / 255.0f, 1}},
        {"#ff616380", {1, 97 / 255.0f, 99 / 255.0f, 128 / 255.0f}},
        {"f06", {1, 0, 0x66 / 255.0f, 1}},
        {"#f068", {1, 0, 0x66 / 255.0f, 0x88 / 255.0f}},
        {"xyz", clear},
        {"", clear},
        {"#", clear},
        {"##FF6163", clear},
        {"#FF61", {1, 1, 0x66 / 255.0f, 0x11 / 255.0f}},
        {"#FF616", clear},
        {"#GG6163", clear},
    };
    for (const auto& c : cases)
        ExpectColor(ColorHelper::ColorFromHex(c.hex), c.color, c.hex);
}

TEST(ColorHelper, BrightnessDarkensBelowZeroAndLightensAboveAndKeepsAlpha) {
    const engine::Color base{0.4f, 0.8f, 0.0f, 0.3f};
    // A negative factor scales towards black, 0.8 * (1 - 0.5) = 0.4; a positive one moves towards
    // white, 0.4 + (1 - 0.4) * 0.5 = 0.7.
    ExpectColor(ColorHelper::ChangeColorBrightness(base, -0.5f), {0.2f, 0.4f, 0.0f, 0.3f}, "darker");
    ExpectColor(ColorHelper::ChangeColorBrightness(base, 0.5f), {0.7f, 0.9f, 0.5f, 0.3f}, "lighter");
    ExpectColor(ColorHelper::ChangeColorBrightness(base, 0.0f), base, "unchanged");
    // The white tint at 0.5 adds 0.5 to each channel, alpha included, and 0.8 becomes 1.3 without
    // being cut to 1.
    ExpectColor(ColorHelper::ApplyTint(base, {1, 1, 1, 1}, 0.5f), {0.9f, 1.3f, 0.5f, 0.8f},
                "tint, unclamped");
}

}  // namespace
