#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Utilities::Terminal {

// The text work of the console on typed lines: stateless.
class TerminalText {
public:
    // Without leading and trailing white space.
    static std::string Trim(std::string_view text);
    // Every run of white space as one blank.
    static std::string CollapseWhitespace(std::string_view text);
    // Every occurrence of `part` removed (an empty part removes nothing).
    static std::string RemoveAll(std::string_view text, std::string_view part);
    // The pieces between each `separator`, empty ones included: "" gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // Whole 32-bit decimal number with an optional sign; anything else (also out of range) gives none.
    // "RRGGBBAA", as the rich-text colour tags take it.
    static std::string HexRGBA(engine::Color color);
    static bool ParseInt32(std::string_view text, int32_t& out);
};

}  // namespace Utilities::Terminal
