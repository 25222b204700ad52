#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/video/VideoClip.h"

namespace engine {

// The game's own small video format (".tvc"), little-endian:
//     "TVC1", u16 width, u16 height, u16 frames per second, u16 frame count,
//     u8 flags (bit 0: the clip has a sound track), u16 palette size (1..255), RGBA per palette entry,
//     then per frame: u32 byte count and runs of (u8 length - 1, u8 palette index), covering the
//     picture row by row from the top; index 255 keeps the pixel of the frame before.
// Flat-coloured generated clips stay a few kilobytes this way, and every frame decodes on its own.
class VideoClipFile {
public:
    static constexpr uint8_t kKeep = 255;
    static constexpr int kMaxSide = 1024;
    static constexpr int kMaxFrames = 4096;
    static constexpr int kMaxFrameRate = 120;

    // Throws VideoError naming `name` for anything malformed. `loadSound` is called for a clip whose
    // flags say it has a sound track.
    static VideoClipPtr Decode(std::string_view bytes, const std::string& name,
                               const std::function<AudioClipPtr()>& loadSound);
    static std::string Encode(const VideoClip& clip, bool withSound);
};

}  // namespace engine
