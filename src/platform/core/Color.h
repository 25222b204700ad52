/*
 * A plain value type for colours, with conversions from hex text and to 8-bit channels, and a
 * Fields method that lets visitors such as the JSON reader reach its channels by name.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // "#rrggbb" or "#rrggbbaa" (the "#" is optional); white when malformed.
    static Color FromHex(std::string_view hex) { return ParseHex(hex).value_or(White()); }
    static std::optional<Color> ParseHex(std::string_view hex);
    static Color Lerp(Color a, Color b, float t);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    uint8_t R8() const { return To8(r); }
    uint8_t G8() const { return To8(g); }
    uint8_t B8() const { return To8(b); }
    uint8_t A8() const { return To8(a); }
    // Compares the floats exactly, so colours that round to the same bytes can still differ.
    bool operator==(const Color&) const = default;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }

private:
    // Limits to 0 and 255 and rounds to nearest by adding a half: 0.5 gives 127.5 + 0.5 = 128.
    // Bytes parsed from hex come back unchanged.
    static uint8_t To8(float x) { return static_cast<uint8_t>(x <= 0 ? 0 : x >= 1 ? 255 : x * 255.0f + 0.5f); }
};

}  // namespace engine
