// The WAV reader on arbitrary bytes: it either gives a clip that fits its header or refuses with an
// AudioError, never reading outside the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto clip =
            engine::WavFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.wav");
        if (clip->Samples().size() !=
            static_cast<size_t>(clip->Frames()) * static_cast<size_t>(clip->Channels())) {
            __builtin_trap();
        }
    } catch (const engine::AudioError&) {
    }
    return 0;
}
