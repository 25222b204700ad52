#pragma once
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

// The RIFF WAVE format: reads integer PCM (8, 16, 24 or 32 bits) and 32-bit float, mono or stereo;
// writes 16-bit PCM.
class WavFile {
public:
    // Throws AudioError naming `name` when the bytes are not a sound we can play.
    static AudioClipPtr Decode(std::string_view bytes, const std::string& name);
    static std::string Encode(const AudioClip& clip);
};

}  // namespace engine
