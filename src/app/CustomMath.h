#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmpxx.h>
#include <glm/glm.hpp>

#include "platform/ui/RectTransform.h"

namespace Utilities::Math {

// The short text of every amount the player sees (money, gems, XP, damage, costs: 12.34k, 1.5B) and the
// parser of the cost texts in data assets (250, 15k, 3M), plus a few geometry helpers. Stateless.
class CustomMath {
public:
    // The suffix of each group of three digits: entry i stands for 10^(3i). Shown exactly as written;
    // parsing ignores case (no two entries are equal once lower-cased).
    // clang-format off
    static constexpr std::array<std::string_view, 62> prefixes = {
        "",       "k",      "M",      "B",      "T",      "qd",     "Qn",     "sx",     "Sp",     "O",
        "N",      "de",     "Ud",     "DD",     "tdD",    "qdD",    "QnD",    "sxD",    "SpD",    "OcD",
        "NvD",    "Vgn",    "UVg",    "DVg",    "TVg",    "qtV",    "QnV",    "SeV",    "SPG",    "OVG",
        "NVG",    "TGN",    "UTG",    "DTG",    "tsTG",   "qtTG",   "QnTG",   "ssTG",   "SpTG",   "OcTG",
        "NoTG",   "QdDR",   "uQDR",   "dQDR",   "tQDR",   "qdQDR",  "QnQDR",  "sxQDR",  "SpQDR",  "OQDDr",
        "NQDDr",  "qQGNT",  "uQGNT",  "dQGNT",  "tQGNT",  "qdQGNT", "QnQGNT", "sxQGNT", "SpQGNT", "OQQGNT",
        "NQQGNT", "SXGNTL"};
    // clang-format on

    // Below 10000 (negatives included) the plain decimal text; above, the leading one to three digits
    // and two truncated decimals (".00" dropped) with the group's suffix: 10500 -> "10.50k",
    // 999999 -> "999.99k". Past the last suffix: "Infinity".
    static std::string BigToString(const mpz_class& moneyValue);
    static std::string BigToString(int64_t moneyValue);
    static std::string BigToString(uint64_t moneyValue);
    static std::string BigToString(int moneyValue) { return BigToString(static_cast<int64_t>(moneyValue)); }
    // Truncated toward zero first. Infinities give "Infinity" / "-Infinity", not-a-number gives "0".
    static std::string BigToString(float moneyValue);

    // "250", " -40 ", "15k", "15K", "-2k", "3M": the integer; any other text (also "1.5k", "k", "10 k")
    // gives 0.
    static mpz_class StringToBig(const std::string& str);

    // Exact 64-bit counts in and out of arbitrary-size integers. Out: 0 for a negative value, the largest
    // count for one beyond 64 bits.
    static mpz_class FromUInt64(uint64_t value);
    static mpz_class FromInt64(int64_t value);
    static uint64_t ToUInt64Saturated(const mpz_class& value);

    static bool Approximately(float a, float b, float threshold = 0.05f);
    // The display aspect ratio as a named pair (16:9, 21:9, ...), (0, 0) when it is none of them.
    static std::pair<int, int> GetAspecRatio(int width, int height);

    // The point of a UI rectangle (size and pivot, in canvas units) where the main camera shows a world
    // point, relative to the rectangle's pivot. Without a main camera, the offset alone.
    static glm::vec2 WolrdToCanvas(glm::vec3 position, glm::vec2 canvasSize, glm::vec2 canvasPivot,
                                   glm::vec2 offset = {0.0f, 0.0f});
    // The same for a canvas rectangle: its rect's size and pivot.
    static glm::vec2 WolrdToCanvas(glm::vec3 position, const engine::RectTransform& canvasRT,
                                   glm::vec2 offset = {0.0f, 0.0f}) {
        return WolrdToCanvas(position, canvasRT.Size(), canvasRT.Pivot(), offset);
    }

    static glm::vec3 Perpendicular(glm::vec3 a, glm::vec3 b) { return glm::cross(a, b); }
    static glm::vec3 SwitchUpAxis(glm::vec3 v) { return {v.x, v.z, v.y}; }
    static glm::vec3 ConvertCoordinates(glm::vec3 point, glm::vec3 origin, glm::vec3 up, glm::vec3 right);
    // The mean of the points; (0, 0, 0) for none.
    static glm::vec3 Centroid(const std::vector<glm::vec3>& points);
    // A point of the parabola with its vertex at `a` that passes through `b` (percentage 1).
    static glm::vec2 CurvePointParabola(glm::vec2 a, glm::vec2 b, float percentage);
    // Degrees about z, in [0, 360), that turn the up direction onto `to` - `from`.
    static float CalculateAngle(glm::vec3 from, glm::vec3 to);
};

}  // namespace Utilities::Math
