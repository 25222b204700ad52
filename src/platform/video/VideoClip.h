#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// A video file that could not be read; the message names the file and what is wrong.
struct VideoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A short decoded video: frames of palette indices at a fixed frame rate, the palette, and an optional
// sound track. Immutable once made; players share it.
class VideoClip {
public:
    using Rgba = std::array<uint8_t, 4>;

    VideoClip(std::string name, int width, int height, int frameRate, std::vector<Rgba> palette,
              std::vector<std::vector<uint8_t>> frames, AudioClipPtr sound);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int FrameRate() const { return frameRate_; }
    uint64_t FrameCount() const { return frames_.size(); }
    // Seconds: every frame shows for 1 / frame rate.
    double Length() const { return static_cast<double>(frames_.size()) / frameRate_; }
    const std::vector<Rgba>& Palette() const { return palette_; }
    // The frame's palette indices, rows from the top.
    const std::vector<uint8_t>& Indices(uint64_t frame) const { return frames_.at(frame); }
    const AudioClipPtr& Sound() const { return sound_; }

    // The frame as RGBA bytes (four a pixel, rows from the top) into `rgba`, resized to fit.
    void Paint(uint64_t frame, std::vector<uint8_t>& rgba) const;

private:
    std::string name_;
    int width_, height_, frameRate_;
    std::vector<Rgba> palette_;
    std::vector<std::vector<uint8_t>> frames_;
    AudioClipPtr sound_;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

}  // namespace engine
