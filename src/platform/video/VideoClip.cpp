/*
 * Stores a video as palette indices and expands one frame at a time into RGBA bytes. The
 * constructor checks every index once, which lets Paint look up the palette without a bounds
 * check.
 */
#include "platform/video/VideoClip.h"

#include <cstring>

namespace engine {

VideoClip::VideoClip(std::string name, int width, int height, int frameRate, std::vector<Rgba> palette,
                     std::vector<std::vector<uint8_t>> frames, AudioClipPtr sound)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      frameRate_(frameRate),
      palette_(std::move(palette)),
      frames_(std::move(frames)),
      sound_(std::move(sound)) {
    // The checks read the members, because the parameters have been moved from by now.
    if (width_ <= 0 || height_ <= 0 || frameRate_ <= 0 || frames_.empty() || palette_.empty())
        throw VideoError(name_ + ": a video needs a size, a frame rate, a palette and a frame");
    for (const auto& f : frames_) {
        if (f.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
            throw VideoError(name_ + ": a frame does not fill the picture");
        for (uint8_t i : f) {
            if (i >= palette_.size()) throw VideoError(name_ + ": a pixel is past the palette");
        }
    }
}

void VideoClip::Paint(uint64_t frame, std::vector<uint8_t>& rgba) const {
    // A frame number past the end throws std::out_of_range here, before the output buffer is
    // touched.
    const std::vector<uint8_t>& indices = Indices(frame);
    rgba.resize(indices.size() * 4);
    uint8_t* out = rgba.data();
    for (uint8_t i : indices) {
        std::memcpy(out, palette_[i].data(), 4);
        out += 4;
    }
}

}  // namespace engine
