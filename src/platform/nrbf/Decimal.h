#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine::nrbf {

// A .NET decimal as the binary format carries it: its invariant-culture text ("-12.50"). The text is
// kept as written, trailing zeros included (they are the decimal's scale); only texts a decimal can
// hold are accepted: an optional minus, digits, an optional point with digits, at most 28 of them after
// the point, and a digit string below 2^96.
class Decimal {
public:
    Decimal() = default;
    // The decimal of a text, or nothing when no decimal has that text.
    static std::optional<Decimal> Parse(std::string_view text);

    const std::string& Text() const { return text_; }
    bool operator==(const Decimal&) const = default;

private:
    explicit Decimal(std::string_view text) : text_(text) {}
    std::string text_ = "0";
};

}  // namespace engine::nrbf
