/*
 * Small string helpers for the console: trimming and splitting typed lines, reading numbers and
 * writing colours as hex. They keep no state and return new strings, so the results do not depend
 * on the lifetime of the views passed in.
 */
#include "devtools/terminal/TerminalText.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace Utilities::Terminal {

namespace {
// A fixed ASCII set, independent of the locale. Unlike std::isspace, it is well defined for
// negative char values, such as bytes of UTF-8 text.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::string TerminalText::Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string TerminalText::CollapseWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inRun = false;
    for (char c : text) {
        if (IsSpace(c)) {
            // Blanks at the ends shrink but stay: two blanks, "a", a tab and "b" give " a b".
            if (!inRun) out.push_back(' ');
            inRun = true;
        } else {
            out.push_back(c);
            inRun = false;
        }
    }
    return out;
}

std::string TerminalText::RemoveAll(std::string_view text, std::string_view part) {
    // An empty part would be found at the same position forever, so the loop would never end.
    if (part.empty()) return std::string(text);
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
        out.append(text.substr(from, at - from));
        // The search resumes behind the match and does not look at joined text again: "ab" removed
        // from "aabb" leaves "ab".
        from = at + part.size();
    }
    out.append(text.substr(from));
    return out;
}

std::vector<std::string> TerminalText::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last separator is a piece even when empty: "a,,b" gives "a", "", "b", and
    // "a," gives "a", "".
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::string TerminalText::HexRGBA(engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.R8(), color.G8(), color.B8(), color.A8());
}

bool TerminalText::ParseInt32(std::string_view text, int32_t& out) {
    if (text.starts_with('+')) {
        // std::from_chars accepts a minus but no plus, so the plus is dropped here. The test below
        // keeps "+-5" from being read as -5.
        text.remove_prefix(1);
        if (text.starts_with('-')) return false;
    }
    if (text.empty()) return false;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must consume the whole text: "12a" fails, and so does 2147483648, which is out of
    // range. On failure `out` keeps its old value.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace Utilities::Terminal
