/*
 * Checks a decimal's text as digit strings alone, without computing a number, and keeps the text
 * unchanged when it passes.
 */
#include "platform/nrbf/Decimal.h"

namespace engine::nrbf {

namespace {

bool AllDigits(std::string_view s) {
    // Refusing an empty run is what makes Parse reject "-", ".5" and "5.".
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with('-')) rest.remove_prefix(1);
    const size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction))) return std::nullopt;
    if (fraction.size() > 28) return std::nullopt;
    // The 96-bit mantissa: every digit, the point left out, leading zeros dropped.
    std::string mantissa = std::string(whole) + std::string(fraction);
    // For a zero such as "0.00" nothing is found and npos erases the whole string; the empty
    // mantissa passes the limit.
    mantissa.erase(0, mantissa.find_first_not_of('0'));
    static constexpr std::string_view kMaxMantissa = "79228162514264337593543950335";
    // Text order equals numeric order only between strings of equal length, so the lengths are
    // compared first.
    if (mantissa.size() > kMaxMantissa.size() ||
        (mantissa.size() == kMaxMantissa.size() && mantissa > kMaxMantissa)) {
        return std::nullopt;
    }
    return Decimal(text);
}

}  // namespace engine::nrbf
