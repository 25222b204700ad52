/*
 * Turns each draw call into a Command that holds its arguments and bounds, so a test can inspect a
 * frame without a screen. The drawing methods all go through Push, which stamps the clip in force
 * on the command.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>

namespace engine {

void NullRenderer::Push(Command command) {
    command.clip = clip_;
    commands_.push_back(std::move(command));
}

void NullRenderer::Clear(Color color) {
    // Earlier commands are dropped, so the list starts again with this Clear as its first entry.
    // The clip is left as it was.
    commands_.clear();
    Push({Command::Kind::Clear, color, {0, 0, float(width_), float(height_)}, {}, 0, {}, {}});
}

void NullRenderer::FillRect(Rect rect, Color color) { Push({Command::Kind::Rect, color, rect, {}, 0, {}, {}}); }

void NullRenderer::FillPolygon(const glm::vec2* points, int count, Color color) {
    Command c{Command::Kind::Polygon, color, {}, {points, points + count}, 0, {}, {}};
    // points[0] may only be read when there is a point; an empty polygon is still recorded, with a
    // default rect.
    if (count > 0) {
        glm::vec2 lo = points[0], hi = points[0];
        for (int i = 1; i < count; ++i) {
            lo = glm::min(lo, points[i]);
            hi = glm::max(hi, points[i]);
        }
        c.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    Push(std::move(c));
}

void NullRenderer::FillCircle(glm::vec2 center, float radius, Color color) {
    Push({Command::Kind::Circle, color, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, {center}, radius, {}, {}});
}

void NullRenderer::Line(glm::vec2 from, glm::vec2 to, float width, Color color) {
    glm::vec2 lo = glm::min(from, to), hi = glm::max(from, to);
    Push({Command::Kind::Line, color, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, {from, to}, width, {}, {}});
}

glm::vec2 NullRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    size_t glyphs = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once. Three glyphs at size 20 measure 33 by 24.
    for (unsigned char c : utf8) glyphs += (c & 0xC0) != 0x80 ? 1 : 0;
    return {static_cast<float>(glyphs) * style.size * 0.55f, style.size * 1.2f};
}

void NullRenderer::Text(std::string_view utf8, glm::vec2 origin, const TextStyle& style, Color color) {
    const glm::vec2 size = MeasureText(utf8, style);
    Push({Command::Kind::Text, color, {origin.x, origin.y, size.x, size.y}, {origin}, style.size, std::string(utf8), {}});
}

}  // namespace engine
