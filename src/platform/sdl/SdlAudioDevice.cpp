/*
 * Opens SDL's default playback device and has its callback fill each buffer from the AudioSystem's
 * mixer. Construction stops at the first failure with device_ at 0, and the destructor undoes only
 * the steps that were reached.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: SDL audio could not start: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &SdlAudioDevice::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; a different rate is fine, the mixer resamples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Warning(std::string("No sound: the audio device could not open: ") + SDL_GetError());
        return;
    }
    // SDL opens the device paused, so the rate it really got and the output are both in place
    // before Fill first runs.
    sampleRate_ = have.freq;
    AudioSystem::SetOutput(this);
    SDL_PauseAudioDevice(device_, 0);
    Log::Info("Sound on " + driver_ + " at " + std::to_string(sampleRate_) + " Hz");
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for the audio thread to leave Fill
        AudioSystem::SetOutput(nullptr);
    }
    // Tracked apart from device_, because the subsystem may have started although no device
    // opened.
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A stereo frame is two floats, 8 bytes: a buffer of 8192 bytes holds 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    AudioSystem::MixerForDevice().Render(reinterpret_cast<float*>(stream), frames, device->sampleRate_);
}

}  // namespace engine
