#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace engine {

// The markup of labels: <b>, <i>, <color=#rrggbb[aa]> or <color=name>, <size=N>, each closed by its
// </tag>. Anything that is not a well-formed tag is text; a closing tag closes the innermost open tag of
// its kind.
class RichText {
public:
    struct Run {
        std::string text;
        std::optional<Color> color;  // none: the label's colour
        bool bold = false;
        bool italic = false;
        float size = 0.0f;
        bool operator==(const Run&) const = default;
    };

    // Runs with the label's style as the base; "\n" starts a new run, never shares one.
    static std::vector<Run> Parse(std::string_view text, bool bold, bool italic, float size);
    // The text without markup.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
