/*
 * Checks CustomMath against tables of inputs and expected results: shortening big numbers and
 * parsing them back, naming aspect ratios, vector geometry, a parabola and the projection onto a
 * canvas. The number tests rely on Pow10 for values far beyond 64 bits. Only the canvas test uses
 * the engine fixture, because it creates scene objects, and its steps are ordered: the case
 * without a camera must come first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/CustomMath.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

using Utilities::Math::CustomMath;

namespace {

// Exact for large exponents, where a 64-bit integer ends below 10^20 and a double would round.
mpz_class Pow10(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

TEST(CustomMath, BigToStringShortensFromTenThousandAndTruncatesTwoDecimals) {
    struct Case {
        mpz_class value;
        const char* text;
    };
    // Each suffix covers three powers of ten. 10^185 is 100 * 10^183 and takes the last suffix,
    // while 10^186 has none left and reads Infinity. Decimals are cut, not rounded, and dropped
    // when both are zero: 1005000 is 1.005M and shows 1M, but 10500 keeps 10.50k. Negative numbers
    // are written in full.
    const Case cases[] = {
        {0, "0"},
        {9999, "9999"},
        {-5000000, "-5000000"},
        {10000, "10k"},
        {10050, "10.05k"},
        {10500, "10.50k"},
        {12345, "12.34k"},
        {99999, "99.99k"},
        {100000, "100k"},
        {123456, "123.45k"},
        {999999, "999.99k"},
        {1000000, "1M"},
        {1005000, "1M"},
        {1234567, "1.23M"},
        {Pow10(9), "1B"},
        {Pow10(12) * 7 + Pow10(10) * 9, "7.09T"},
        {Pow10(185), "100SXGNTL"},
        {Pow10(186) - 1, "999.99SXGNTL"},
        {Pow10(186), "Infinity"},
        {Pow10(300), "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomMath::BigToString(c.value), c.text) << c.value.get_str();
}

TEST(CustomMath, BigToStringOfMachineNumbers) {
    // The lowest int64 is written as a subtraction because 9223372036854775808 alone does not fit
    // the type before the minus applies.
    EXPECT_EQ(CustomMath::BigToString(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
    // The largest uint64 is 18446744073709551615, or 18.44 * 10^18 after the cut.
    EXPECT_EQ(CustomMath::BigToString(std::numeric_limits<uint64_t>::max()), "18.44Qn");
    EXPECT_EQ(CustomMath::BigToString(12345), "12.34k");
    // Floats are truncated toward zero before formatting.
    EXPECT_EQ(CustomMath::BigToString(10999.9f), "10.99k");
    EXPECT_EQ(CustomMath::BigToString(-7.9f), "-7");
    // The nearest float to 1e20 is slightly above it, but the excess lies far below the two
    // decimals and vanishes.
    EXPECT_EQ(CustomMath::BigToString(1e20f), "100Qn");
    EXPECT_EQ(CustomMath::BigToString(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(CustomMath::BigToString(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(CustomMath::BigToString(std::nanf("")), "0");
}

TEST(CustomMath, StringToBigParsesPlainIntegersAndOneSuffixElseZero) {
    struct Case {
        const char* text;
        mpz_class value;
    };
    // A suffix matches in either case and multiplies a whole number: -2k is -2 * 1000. Decimals
    // give 0 even with a valid suffix, so a text such as 12.34k from BigToString does not parse
    // back.
    const Case cases[] = {
        {"", 0},
        {"250", 250},
        {" \t-40", -40},
        {"-40 ", 0},  // not ending in a digit: read as a number with a suffix, and " " is none
        {"+7", 7},
        {"15k", 15000},
        {"15K", 15000},
        {"3m", 3000000},
        {"2b", 2000000000},
        {"2B", 2000000000},
        {"-2k", -2000},
        {"10k", 10000},
        {"1SXGNTL", Pow10(183)},
        {"1sxgntl", Pow10(183)},
        {"1.5k", 0},
        {"1.5", 0},
        {"12.34k", 0},
        {"k", 0},
        {"10 k", 0},
        {"1 000", 0},
        {"1e3", 0},
        {"15x", 0},
        {"2kk", 0},
        {"2-k", 0},
        {"--", 0},
        {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomMath::StringToBig(c.text), c.value) << '"' << c.text << '"';
}

// Every suffix formats and parses back to its own power of ten: a table entry that is mistyped or that
// collides with another once lower-cased fails here.
TEST(CustomMath, EverySuffixRoundTrips) {
    // An assert rather than an expect, since the fixed indexes below would read past the end of a
    // shorter table.
    ASSERT_EQ(CustomMath::prefixes.size(), 62u);
    EXPECT_EQ(CustomMath::prefixes[1], "k");
    EXPECT_EQ(CustomMath::prefixes[13], "DD");
    EXPECT_EQ(CustomMath::prefixes[61], "SXGNTL");
    for (unsigned long i = 1; i < CustomMath::prefixes.size(); ++i) {
        // Suffix i stands for 10^(3i): at i = 13 the value is 42 * 10^39 and reads 42DD. The whole
        // 42 leaves no decimals, which StringToBig would turn into 0.
        const mpz_class value = Pow10(3 * i) * 42;
        const std::string text = CustomMath::BigToString(value);
        EXPECT_EQ(text, "42" + std::string(CustomMath::prefixes[i])) << i;
        EXPECT_EQ(CustomMath::StringToBig(text), value) << text;
    }
}

TEST(CustomMath, AspectRatioNamesTheFirstRatioWithinTolerance) {
    struct Case {
        int width, height;
        std::pair<int, int> ratio;
    };
    // 2560 / 1080 is 2.370 and still counts as 21:9, which is 2.333. 2400 / 1080 is 2.222, too far
    // from it, and gives {0, 0}, as do a portrait size and a zero height.
    const Case cases[] = {
        {1920, 1080, {16, 9}},  {2560, 1080, {21, 9}}, {3840, 1080, {32, 9}}, {1280, 768, {5, 3}},
        {1920, 1200, {16, 10}}, {2160, 1440, {3, 2}},  {1024, 768, {4, 3}},   {1280, 1024, {5, 4}},
        {2400, 1080, {0, 0}},   {1080, 1920, {0, 0}},  {1920, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomMath::GetAspecRatio(c.width, c.height), c.ratio) << c.width << "x" << c.height;
    }
}

// In the ConvertCoordinates case x runs along right, y along up x right and z along up: (10,10,10)
// + 1 * (1,0,0) + 2 * (0,0,-1) + 3 * (0,1,0) = (11,13,8).
TEST(CustomMath, GeometryHelpers) {
    // A gap of about 0.05 still counts as equal, one of 0.06 does not.
    EXPECT_TRUE(CustomMath::Approximately(1.0f, 1.05f));
    EXPECT_FALSE(CustomMath::Approximately(1.0f, 1.06f));
    EXPECT_EQ(CustomMath::SwitchUpAxis({1, 2, 3}), glm::vec3(1, 3, 2));
    EXPECT_EQ(CustomMath::Perpendicular({1, 0, 0}, {0, 1, 0}), glm::vec3(0, 0, 1));
    EXPECT_EQ(CustomMath::Centroid({{0, 0, 0}, {2, 4, 6}}), glm::vec3(1, 2, 3));
    EXPECT_EQ(CustomMath::Centroid({}), glm::vec3(0));
    // up x right = (0,1,0) x (1,0,0) = (0,0,-1)
    EXPECT_EQ(CustomMath::ConvertCoordinates({1, 2, 3}, {10, 10, 10}, {0, 1, 0}, {1, 0, 0}),
              glm::vec3(11, 13, 8));

    struct AngleCase {
        glm::vec3 to;
        float degrees;
    };
    // Angles start at straight up and grow counterclockwise: left is 90, right is 270, up and
    // right is 315. The centre at (5, 5) makes sure the direction is taken from the first point,
    // not from the origin.
    const AngleCase angles[] = {
        {{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 0, 0}, 270}, {{1, 1, 0}, 315}};
    for (const auto& a : angles) {
        EXPECT_NEAR(CustomMath::CalculateAngle({5, 5, 0}, glm::vec3(5, 5, 0) + a.to), a.degrees, 1e-4)
            << a.degrees;
    }
}

TEST(CustomMath, CurvePointParabolaRunsFromTheVertexToTheEnd) {
    // x moves evenly and y with the square of the parameter: at 0.5, x = 1 - 4 * 0.5 = -1 and y =
    // 1 + 8 * 0.25 = 3.
    const glm::vec2 a{1, 1}, b{-3, 9};
    EXPECT_EQ(CustomMath::CurvePointParabola(a, b, 0.0f), a);
    EXPECT_EQ(CustomMath::CurvePointParabola(a, b, 1.0f), b);
    // Half-way across, a quarter of the way up.
    EXPECT_EQ(CustomMath::CurvePointParabola(a, b, 0.5f), glm::vec2(-1, 3));
    // For two nearly equal points the start comes back exactly, not a point between them.
    EXPECT_EQ(CustomMath::CurvePointParabola(a, a + glm::vec2(1e-6f, 0), 0.5f), a);
    // Straight above the vertex there is no parabola: the limit of one, not 0/0.
    EXPECT_EQ(CustomMath::CurvePointParabola({0, 0}, {0, 4}, 0.5f), glm::vec2(0, 1));
}

class CustomMathCanvas : public testsupport::EngineTest {};

TEST_F(CustomMathCanvas, WorldToCanvasIsRelativeToTheRectanglesPivot) {
    // With no main camera there is nothing to project through.
    EXPECT_EQ(CustomMath::WolrdToCanvas({1, 1, 0}, {800, 600}, {0.5f, 0.5f}, {3, 4}), glm::vec2(3, 4));

    // Must stay below the check above, which needs a scene without a main camera.
    auto* camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;  // a 16:9 screen: the view is 160/9 by 10 world units around (0, 0)
    const glm::vec2 size{1600, 900};
    struct Case {
        glm::vec3 world;
        glm::vec2 pivot, offset, expected;
    };
    // Half the view is 80/9 by 5 units and maps to 800 by 450. World (0, 5) is thus 450 above the
    // centre, and the offset of -20 makes it 430. The pivot moves the origin: seen from the lower
    // left corner the centre is (800, 450), and seen from the upper right one the lower left
    // corner is (-1600, -900).
    const Case cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {{0, 0, 0}, {0, 0}, {0, 0}, {800, 450}},
        {{0, 5, 0}, {0.5f, 0.5f}, {10, -20}, {10, 430}},
        {{-80.0f / 9.0f, -5, 0}, {1, 1}, {0, 0}, {-1600, -900}},
    };
    for (const auto& c : cases) {
        const glm::vec2 p = CustomMath::WolrdToCanvas(c.world, size, c.pivot, c.offset);
        EXPECT_NEAR(p.x, c.expected.x, 1e-2) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-2) << c.world.x << "," << c.world.y;
    }
    // A canvas rectangle gives its own size and pivot.
    auto* rect = engine::SceneObject::Create("canvas")->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    // A corner pivot puts the world origin at (800, 450), so an overload that took the centre
    // instead would fail.
    rect->SetPivot({0, 0});
    EXPECT_EQ(CustomMath::WolrdToCanvas({0, 0, 0}, *rect), CustomMath::WolrdToCanvas({0, 0, 0}, size, {0, 0}));
}

}  // namespace
