#include <gtest/gtest.h>

#include <vector>

#include "platform/render/NullRenderer.h"

namespace {

// Without a texture of its own a renderer draws a picture as one rectangle per run of equal pixels,
// the first row at the top of the rectangle.
TEST(DrawPixelsTest, TheBaseDrawsRunsOfEqualPixelsRowByRow) {
    // Red, red, blue / clear, clear, blue.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255,
                                       9,   9, 9, 0,   9,   9, 9, 0,   0, 0, 255, 255};
    engine::NullRenderer renderer;
    renderer.DrawPixels(1, 1, rgba.data(), 3, 2, {100, 50, 300, 200}, {1, 1, 1, 0.5f});
    struct Expected {
        engine::Rect rect;
        engine::Color color;
    };
    const std::vector<Expected> expected = {{{100, 150, 200, 100}, {1, 0, 0, 0.5f}},
                                            {{300, 150, 100, 100}, {0, 0, 1, 0.5f}},
                                            {{300, 50, 100, 100}, {0, 0, 1, 0.5f}}};
    ASSERT_EQ(renderer.Commands().size(), expected.size()) << "a transparent run draws nothing";
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& c = renderer.Commands()[i];
        EXPECT_EQ(c.rect, expected[i].rect) << i;
        EXPECT_FLOAT_EQ(c.color.r, expected[i].color.r) << i;
        EXPECT_FLOAT_EQ(c.color.b, expected[i].color.b) << i;
        EXPECT_FLOAT_EQ(c.color.a, expected[i].color.a) << i;
    }
}

}  // namespace
