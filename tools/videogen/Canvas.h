#pragma once
#include <string>
#include <vector>

#include "platform/video/VideoClip.h"

namespace videogen {

// A picture of palette indices to draw flat shapes and block letters on, frame after frame; colours are
// added to the palette as they are first used.
class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

    void Clear(const std::string& hex);
    void Rect(int x, int y, int w, int h, const std::string& hex);  // y from the top
    void Circle(int cx, int cy, int r, const std::string& hex);
    // Block capitals and digits, `scale` pixels a dot, centred on x with the top at y.
    void Text(const std::string& text, int x, int y, int scale, const std::string& hex);
    // Keeps the picture as the next frame.
    void EndFrame() { frames_.push_back(pixels_); }

    engine::VideoClip Clip(const std::string& name, int frameRate) const;

private:
    uint8_t Colour(const std::string& hex);
    void Dot(int x, int y, uint8_t colour);

    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::vector<std::vector<uint8_t>> frames_;
    std::vector<std::string> names_;
    std::vector<engine::VideoClip::Rgba> palette_;
};

}  // namespace videogen
