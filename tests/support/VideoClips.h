#pragma once
#include <memory>
#include <vector>

#include "platform/video/VideoClip.h"

namespace testsupport {

// A clip of 4 x 2 pixels whose frame i is filled with palette colour i (grey level i), so a frame
// shown can be told from its picture.
inline engine::VideoClipPtr CountingClip(int frames, int frameRate, engine::AudioClipPtr sound = nullptr) {
    std::vector<engine::VideoClip::Rgba> palette;
    std::vector<std::vector<uint8_t>> pictures;
    for (int i = 0; i < frames; ++i) {
        palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 255});
        pictures.emplace_back(8, static_cast<uint8_t>(i));
    }
    return std::make_shared<const engine::VideoClip>("Counting", 4, 2, frameRate, std::move(palette),
                                                     std::move(pictures), std::move(sound));
}

}  // namespace testsupport
