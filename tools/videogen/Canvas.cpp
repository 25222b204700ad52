/*
 * Draws flat shapes and dotted letters into a picture of one byte per pixel and hands the stored
 * frames over as a video clip. Shapes get their palette index from Colour and set pixels through
 * Dot, which drops whatever falls outside the picture. The picture carries over after EndFrame, so
 * a scene that must not show the last one starts with Clear.
 */
#include "Canvas.h"

#include <algorithm>
#include <map>

#include "platform/core/Color.h"

namespace videogen {

namespace {
// 3 x 5 dots per character, rows from the top.
const std::map<char, const char*>& Font() {
    static const std::map<char, const char*> font = {
        {'A', "010101111101101"}, {'D', "110101101101110"}, {'E', "111100110100111"},
        {'G', "011100101101011"}, {'K', "101101110101101"}, {'L', "100100100100111"},
        {'M', "101111111101101"}, {'O', "010101101101010"}, {'S', "011100010001110"},
        {'T', "111010010010010"}, {'U', "101101101101111"}, {'V', "101101101101010"},
        {'1', "010110010010111"}, {'2', "111001111100111"}, {'3', "111001011001111"},
    };
    return font;
}
}  // namespace

// names_ and palette_ grow in step, so a position in one is the index in the other, and entries
// are only appended, which keeps stored frames valid. A byte index leaves room for 256 colours.
uint8_t Canvas::Colour(const std::string& hex) {
    const auto it = std::find(names_.begin(), names_.end(), hex);
    if (it != names_.end()) return static_cast<uint8_t>(it - names_.begin());
    const engine::Color c = engine::Color::FromHex(hex);
    names_.push_back(hex);
    palette_.push_back({c.R8(), c.G8(), c.B8(), 255});
    return static_cast<uint8_t>(names_.size() - 1);
}

void Canvas::Dot(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y * width_ + x)] = colour;
}

void Canvas::Clear(const std::string& hex) {
    std::fill(pixels_.begin(), pixels_.end(), Colour(hex));
}

void Canvas::Rect(int x, int y, int w, int h, const std::string& hex) {
    const uint8_t c = Colour(hex);
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i)
            Dot(i, j, c);
    }
}

void Canvas::Circle(int cx, int cy, int r, const std::string& hex) {
    const uint8_t c = Colour(hex);
    for (int j = cy - r; j <= cy + r; ++j) {
        for (int i = cx - r; i <= cx + r; ++i) {
            if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r) Dot(i, j, c);
        }
    }
}

void Canvas::Text(const std::string& text, int x, int y, int scale, const std::string& hex) {
    const int advance = 4 * scale;
    // The last letter has no gap after it: GEMS at scale 3 is 4 * 12 - 3 = 45 wide, so centred on
    // 128 it starts at 106.
    int left = x - (static_cast<int>(text.size()) * advance - scale) / 2;
    for (char ch : text) {
        const auto it = Font().find(ch);
        if (it != Font().end()) {
            for (int d = 0; d < 15; ++d) {
                if (it->second[d] == '1')
                    Rect(left + (d % 3) * scale, y + (d / 3) * scale, scale, scale, hex);
            }
        }
        // Advances for a character without a glyph too, which leaves a blank cell.
        left += advance;
    }
}

engine::VideoClip Canvas::Clip(const std::string& name, int frameRate) const {
    return engine::VideoClip(name, width_, height_, frameRate, palette_, frames_, nullptr);
}

}  // namespace videogen
