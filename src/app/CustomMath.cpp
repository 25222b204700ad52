/*
 * Formats and parses amounts of arbitrary size, converts them to and from 64-bit counts, and does
 * small geometry sums. The integer and float overloads of BigToString turn finite amounts into
 * mpz_class and share one formatter. StringToBig reads the same suffix table the other way, with
 * entry i worth 10^(3i). Shortened text with decimals does not parse back: in "10.50k" the dot
 * joins the suffix, which then matches no entry, so the result is 0.
 */
#include "app/CustomMath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/render/Camera.h"

namespace Utilities::Math {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A whole decimal integer: surrounding white space and one leading sign allowed, nothing else.
bool ParseInteger(std::string_view text, mpz_class& out) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign leaves empty text, which needs its own test because all_of is true for an empty
    // range. The digits are checked here because GMP's parser would accept white space between
    // them.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return false;
    out.set_str(std::string(text), 10);
    if (negative) out = -out;
    return true;
}

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

}  // namespace

std::string CustomMath::BigToString(const mpz_class& moneyValue) {
    // Negative values leave here too, so the digits below carry no minus sign and number at least
    // five.
    if (moneyValue < 10000) return moneyValue.get_str();
    const std::string digits = moneyValue.get_str();
    const size_t n = digits.size();
    // Subtracting 1 keeps the lead at one to three digits: 10500 has n = 5, so group 1 and lead 2,
    // while 999999 has n = 6, so group 1 and lead 3.
    const size_t group = (n - 1) / 3;
    if (group >= prefixes.size()) return "Infinity";
    const size_t lead = n - 3 * group;
    std::string text;
    text.reserve(lead + 3 + prefixes[group].size());
    text.append(digits, 0, lead);
    // Two decimals, cut rather than rounded, so an amount never reads as more than it is.
    if (digits[lead] != '0' || digits[lead + 1] != '0') {
        text.push_back('.');
        text.append(digits, lead, 2);
    }
    text.append(prefixes[group]);
    return text;
}

// GMP takes longs; the game's targets are LP64.
static_assert(sizeof(long) == sizeof(int64_t));

std::string CustomMath::BigToString(int64_t moneyValue) {
    return BigToString(mpz_class(static_cast<long>(moneyValue)));
}

std::string CustomMath::BigToString(uint64_t moneyValue) {
    return BigToString(mpz_class(static_cast<unsigned long>(moneyValue)));
}

std::string CustomMath::BigToString(float moneyValue) {
    // Not-a-number and the infinities have no integer value, so they must be answered before the
    // conversion to mpz_class.
    if (std::isnan(moneyValue)) return "0";
    if (std::isinf(moneyValue)) return moneyValue > 0 ? "Infinity" : "-Infinity";
    // mpz_class from a double truncates toward zero, exactly also outside the 64-bit range.
    return BigToString(mpz_class(static_cast<double>(moneyValue)));
}

mpz_class CustomMath::StringToBig(const std::string& str) {
    mpz_class value;
    if (str.empty()) return 0;
    if (IsDigit(str.back())) return ParseInteger(str, value) ? value : mpz_class(0);

    std::string lower = str;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    std::string suffix;
    // Gathers everything except digits and minus signs: "15K" gives "k", while "10 k" gives " k",
    // which matches no entry.
    std::copy_if(lower.begin(), lower.end(), std::back_inserter(suffix),
                 [](char c) { return !IsDigit(c) && c != '-'; });
    // Entry 0 is the empty suffix of plain numbers, so the search starts at 1.
    for (size_t i = 1; i < prefixes.size(); ++i) {
        const std::string_view entry = prefixes[i];
        const bool same = entry.size() == suffix.size() &&
                          std::equal(entry.begin(), entry.end(), suffix.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == b;
                          });
        if (!same) continue;
        // The suffix was gathered from the whole text, so its letters may be scattered. Cutting
        // its length off the end and parsing the rest strictly rejects that: "1q5d" matches "qd"
        // but leaves "1q", which gives 0.
        const std::string_view number = std::string_view(lower).substr(0, lower.size() - entry.size());
        if (!ParseInteger(number, value)) return 0;
        // For "3M" the entry is 2, so 3 is multiplied by 10^6.
        return value * PowerOfTen(3 * i);
    }
    return 0;
}

// Both targets (64-bit Linux, 64-bit ARM) are LP64: GMP's long is the 64-bit count.
static_assert(sizeof(unsigned long) == sizeof(uint64_t) && sizeof(long) == sizeof(int64_t));

mpz_class CustomMath::FromUInt64(uint64_t value) {
    return mpz_class(static_cast<unsigned long>(value));
}

mpz_class CustomMath::FromInt64(int64_t value) {
    return mpz_class(static_cast<long>(value));
}

uint64_t CustomMath::ToUInt64Saturated(const mpz_class& value) {
    // Without this test a negative value would fail fits_ulong_p and come out as the largest
    // count.
    if (sgn(value) <= 0) return 0;
    if (!value.fits_ulong_p()) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(value.get_ui());
}

bool CustomMath::Approximately(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

std::pair<int, int> CustomMath::GetAspecRatio(int width, int height) {
    if (height <= 0) return {0, 0};
    struct Named {
        float ratio;
        int w, h;
    };
    // The first entry within the default threshold of 0.05 wins, so the order matters where ranges
    // overlap: 1.63 is close enough to both 5:3 and 16:10 and gives 5:3.
    static constexpr Named kRatios[] = {{16.0f / 9.0f, 16, 9}, {21.0f / 9.0f, 21, 9}, {32.0f / 9.0f, 32, 9},
                                        {5.0f / 3.0f, 5, 3},   {1.6f, 16, 10},        {1.5f, 3, 2},
                                        {4.0f / 3.0f, 4, 3},   {1.25f, 5, 4}};
    const float r = static_cast<float>(width) / static_cast<float>(height);
    for (const Named& n : kRatios) {
        if (Approximately(r, n.ratio)) return {n.w, n.h};
    }
    return {0, 0};
}

glm::vec2 CustomMath::WolrdToCanvas(glm::vec3 position, glm::vec2 canvasSize, glm::vec2 canvasPivot,
                                    glm::vec2 offset) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return offset;
    const glm::vec2 v = camera->WorldToViewportPoint(position);
    // A viewport x of 0.75 on a canvas 200 wide with pivot 0.5 gives 150 - 100 = 50 before the
    // offset.
    return v * canvasSize - canvasSize * canvasPivot + offset;
}

glm::vec3 CustomMath::ConvertCoordinates(glm::vec3 point, glm::vec3 origin, glm::vec3 up, glm::vec3 right) {
    // The axes are used as given, so their lengths scale the result. With up (0, 0, 1) and right
    // (1, 0, 0) the cross product is (0, 1, 0), and the point is just moved by the origin.
    return origin + point.x * right + point.y * glm::cross(up, right) + point.z * up;
}

glm::vec3 CustomMath::Centroid(const std::vector<glm::vec3>& points) {
    if (points.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points)
        sum += p;
    return sum / static_cast<float>(points.size());
}

glm::vec2 CustomMath::CurvePointParabola(glm::vec2 a, glm::vec2 b, float percentage) {
    const glm::vec2 d = b - a;
    if (glm::dot(d, d) < 1e-10f) return a;
    // x moves linearly and y with the square of the progress: y - a.y = dy * (x - a.x)^2 / dx^2, written
    // without the division so a vertical pair gives the limit instead of 0/0.
    return {a.x + percentage * d.x, a.y + percentage * percentage * d.y};
}

float CustomMath::CalculateAngle(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    // Turning up (0, 1) by t degrees counter-clockwise gives (-sin t, cos t).
    float degrees = glm::degrees(std::atan2(-d.x, d.y));
    // atan2 gives -180 to 180 degrees; a target straight to the right gives -90, which becomes
    // 270.
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside the
    // half-open range.
    return degrees >= 360.0f ? 0.0f : degrees;
}

}  // namespace Utilities::Math
