/*
 * Turns marked-up label text into runs that each carry one style. Parse scans the text with a
 * stack of styles whose bottom entry is the label's own, and at each '<' lets ReadTag try to
 * change a copy of that stack. Text gathered so far is flushed under the old style before the new
 * stack takes over. Strip reuses Parse, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color::Yellow()},
        {"grey", Color::Gray()},
        {"gray", Color::Gray()},
        {"orange", {1.0f, 0.65f, 0.0f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const auto& n : kNames) {
        if (n.name == name) return n.color;
    }
    // Seven characters are '#' and six digits, nine add two more for alpha. The names above match
    // case-sensitively.
    if (!name.empty() && name[0] == '#' && (name.size() == 7 || name.size() == 9))
        return Color::ParseHex(name);
    return std::nullopt;
}

struct Style {
    char kind;  // 'b', 'i', 'c', 's' or 0 for the base
    std::optional<Color> color;
    bool bold, italic;
    float size;
};

// Reads the tag at text[0] == '<'; returns its length, or 0 when it is no tag this markup knows.
size_t ReadTag(std::string_view text, std::vector<Style>& stack) {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(1, close - 1);
    const Style top = stack.back();
    auto pop = [&](char kind) {
        // Stops above index 0, so the base style can't be popped and a stray closing tag stays
        // text. Tags opened inside the closed one go with it: with a plain base, the c in
        // "<b>a<i>b</b>c" is neither bold nor italic.
        for (size_t i = stack.size(); i-- > 1;) {
            if (stack[i].kind == kind) {
                stack.erase(stack.begin() + static_cast<long>(i), stack.end());
                return true;
            }
        }
        return false;
    };
    if (tag == "b") {
        stack.push_back({'b', top.color, true, top.italic, top.size});
    } else if (tag == "i") {
        stack.push_back({'i', top.color, top.bold, true, top.size});
    } else if (tag.rfind("color=", 0) == 0) {
        auto color = NamedColor(tag.substr(6));
        if (!color) return 0;
        stack.push_back({'c', color, top.bold, top.italic, top.size});
    } else if (tag.rfind("size=", 0) == 0) {
        std::string_view number = tag.substr(5);
        float size = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), size);
        // The whole value must parse, so "12px" is refused, as are zero and negative sizes.
        if (ec != std::errc() || end != number.data() + number.size() || size <= 0) return 0;
        stack.push_back({'s', top.color, top.bold, top.italic, size});
    } else if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
        const char kind = tag == "/b" ? 'b' : tag == "/i" ? 'i' : tag == "/color" ? 'c' : 's';
        if (!pop(kind)) return 0;
    } else {
        return 0;
    }
    return close + 1;
}
}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, bool bold, bool italic, float size) {
    std::vector<Run> runs;
    std::vector<Style> stack{{0, std::nullopt, bold, italic, size}};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({std::move(current), s.color, s.bold, s.italic, s.size});
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // ReadTag works on a copy because flush still needs the old top of the stack for the
            // text before the tag.
            std::vector<Style> next = stack;
            if (const size_t length = ReadTag(text.substr(i), next)) {
                flush();
                stack = std::move(next);
                i += length;
                continue;
            }
        }
        if (text[i] == '\n') {
            flush();
            const Style& s = stack.back();
            runs.push_back({"\n", s.color, s.bold, s.italic, s.size});
            ++i;
            continue;
        }
        // A '<' that opens no known tag lands here as plain text, and scanning resumes right after
        // it.
        current += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The style arguments don't affect the text, and newlines survive as runs of their own.
    for (const Run& run : Parse(text, false, false, 1.0f))
        out += run.text;
    return out;
}

}  // namespace engine
