/*
 * Turns a label's text into measured lines and draws them inside the element's rectangle. LayOut
 * breaks the text into runs, measures them through the renderer and gathers them into lines.
 * DrawShape keeps that result in cache_ and lays out again only when the renderer, the text or a
 * setting that affects measuring differs. The passed colour, the offset and the alignment are
 * applied while drawing, so changing them costs no new layout.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/render/IRenderer.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// Splits a run's text into words, each with the spaces that follow it.
std::vector<std::string> Words(const std::string& text) {
    // Joined together the pieces give back the text exactly: "a  b c" becomes "a  ", "b " and "c".
    // Leading spaces form a piece of their own.
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
        if (end == std::string::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}
}  // namespace

std::vector<Label::Line> Label::LayOut(IRenderer& renderer, float scale, float maxWidth) const {
    std::vector<RichText::Run> runs;
    if (richText) {
        runs = RichText::Parse(text, bold, italic, fontSize);
    } else {
        // Newlines become runs of their own, which the loop over the runs relies on: "a\n\nb"
        // gives "a", "\n", "\n", "b". When no newline is left, find returns npos and min turns
        // that into the end of the text.
        size_t start = 0;
        while (start <= text.size()) {
            const size_t nl = std::min(text.find('\n', start), text.size());
            if (nl > start)
                runs.push_back({text.substr(start, nl - start), std::nullopt, bold, italic, fontSize});
            if (nl == text.size()) break;
            runs.push_back({"\n", std::nullopt, bold, italic, fontSize});
            start = nl + 1;
        }
    }
    std::vector<Line> lines(1);
    auto measure = [&](const RichText::Run& run) {
        return renderer.MeasureText(run.text, TextStyle{run.size * scale, run.bold, run.italic});
    };
    auto add = [&](RichText::Run run) {
        const glm::vec2 size = measure(run);
        Line& line = lines.back();
        line.pieces.push_back({std::move(run), size});
        line.size.x += size.x;
        line.size.y = std::max(line.size.y, size.y);
    };
    for (RichText::Run& run : runs) {
        if (run.text == "\n") {
            // A blank line has no pieces to take a height from, so sample letters in the run's
            // style supply it. An empty line after a final newline keeps height 0.
            if (lines.back().pieces.empty())
                lines.back().size.y = measure({"Ag", {}, run.bold, run.italic, run.size}).y;
            lines.emplace_back();
            continue;
        }
        if (!wrap) {
            add(std::move(run));
            continue;
        }
        for (std::string& word : Words(run.text)) {
            RichText::Run piece{std::move(word), run.color, run.bold, run.italic, run.size};
            const float width = measure(piece).x;
            // With maxWidth 100, a line of 70 and a word of 40, the word starts a new line. A word
            // too wide for any line still goes on an empty one and overflows, so no blank line is
            // made for it.
            if (!lines.back().pieces.empty() && lines.back().size.x + width > maxWidth) lines.emplace_back();
            add(std::move(piece));
        }
    }
    return lines;
}

void Label::DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) {
    const RectTransform* rt = Rect();
    if (!rt || text.empty()) return;
    const auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 are opposite; min and max keep lo below hi even if the element is mirrored.
    const glm::vec2 lo = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2])) + offset;
    const glm::vec2 hi = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2])) + offset;
    const float scale = std::abs(Owner().LossyScale().y);
    if (scale <= 0.0f) return;
    const float maxWidth = hi.x - lo.x;
    Cache& c = cache_;
    if (c.renderer != &renderer || c.text != text || c.fontSize != fontSize || c.scale != scale ||
        c.maxWidth != maxWidth || c.bold != bold || c.italic != italic || c.richText != richText ||
        c.wrap != wrap) {
        // The values are matched by position and must follow the order of Cache's fields.
        c = {&renderer, text,   fontSize, scale, maxWidth,
             bold,      italic, richText, wrap,  LayOut(renderer, scale, maxWidth)};
    }
    float total = 0.0f;
    for (const Line& line : c.lines)
        total += line.size.y * lineSpacing;
    // The alignment value counts row by row, three to a row: 5 gives column 2 (right) and row 1
    // (middle).
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Screen y grows upwards, so lines are placed downwards from top. Centred between 0 and 100, a
    // total of 40 starts at 70 and ends at 30.
    float top = row == 0 ? hi.y : row == 1 ? (lo.y + hi.y + total) * 0.5f : lo.y + total;
    for (const Line& line : c.lines) {
        float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - line.size.x) * 0.5f : hi.x - line.size.x;
        const float bottom = top - line.size.y;
        for (const Piece& p : line.pieces) {
            Color pc = color;
            // A run's own colour is faded by the label's alpha (0.5 and 0.5 give 0.25). The shadow
            // pass ignores it, so markup does not tint the shadow.
            if (!shadow && p.run.color) pc = p.run.color->WithAlpha(p.run.color->a * color.a);
            // Smaller runs sit on the line's bottom, as if on a shared baseline.
            renderer.Text(p.run.text, {x, bottom}, TextStyle{p.run.size * scale, p.run.bold, p.run.italic},
                          pc);
            x += p.size.x;
        }
        top -= line.size.y * lineSpacing;
    }
}

}  // namespace engine
