#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace engine {

// The sound card through SDL2: its audio thread renders the process's mixer (stereo float). While it
// is open it is the audio output; when it cannot open, the game goes on silent with a warning.
// SDL_AUDIODRIVER picks the driver ("disk" writes the raw output to SDL_DISKAUDIOFILE).
class SdlAudioDevice : public AudioOutput {
public:
    struct Options {
        int sampleRate = 48000;
        int bufferFrames = 1024;
    };
    SdlAudioDevice() : SdlAudioDevice(Options{}) {}
    explicit SdlAudioDevice(const Options& options);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Audible() const override { return device_ != 0; }
    bool IsOpen() const { return device_ != 0; }
    int SampleRate() const { return sampleRate_; }
    const std::string& DriverName() const { return driver_; }

private:
    static void Fill(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    int sampleRate_ = 0;
    bool subsystem_ = false;
    std::string driver_;
};

}  // namespace engine
