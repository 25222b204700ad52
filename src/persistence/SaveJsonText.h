#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Utilities::Saves {

// The token rules of the save text where it is not standard JSON, shared by its writer and reader:
// - strings escape '"', '\\', bell, backspace, form feed, line feed, carriage return, tab and NUL
//   (\a \b \f \n \r \t \0) and every UTF-16 unit above 127 (\u00e9); other characters, other control
//   characters included, stand as they are;
// - a double is written in general form with up to 15 significant digits (1E+20, 1E-05, 0.0001),
//   ".0" appended when the text has no '.', 'e' or 'E'; a float takes its shortest round-trip digits
//   first, then the same layout; NaN and the infinities are written NaN, Infinity and -Infinity.
class SaveJsonText {
public:
    // The quoted, escaped form of UTF-8 text; an invalid UTF-8 byte is written as U+FFFD.
    static void AppendString(std::string& out, std::string_view utf8);
    static void AppendDouble(std::string& out, double value);
    static void AppendFloat(std::string& out, float value);
    template <class I>
    static void AppendInteger(std::string& out, I value) {
        static_assert(std::is_integral_v<I>);
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }

    // One code point of UTF-8 text at `p` (advanced past it); U+FFFD for an invalid byte, which is
    // then skipped alone. Needs p < end.
    static char32_t DecodeUtf8(const char*& p, const char* end);
    static void AppendUtf8(std::string& out, char32_t codePoint);
};

}  // namespace Utilities::Saves
