#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

namespace engine {

// Mixes the voices of every audio source into interleaved stereo float. The main thread changes voices
// through the methods below; the audio thread calls Render. One lock guards the voices and is held only
// for a call (a Render of one device buffer at the most).
//
// A voice is one source: its main sound (the clip it plays, possibly looping) and a few one-shot sounds
// layered over it that share its volume, pitch, pan and group. Pitch changes speed and tone together
// (the clip is resampled by linear interpolation).
class SoftwareMixer {
public:
    static constexpr int kOneShotsPerVoice = 8;
    static constexpr float kMaxPitch = 3.0f;

    struct VoiceId {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0: no voice
        explicit operator bool() const { return generation != 0; }
    };

    VoiceId CreateVoice();
    void DestroyVoice(VoiceId id);

    // Changing the clip stops the main sound.
    void SetClip(VoiceId id, AudioClipPtr clip);
    void SetVolume(VoiceId id, float volume);  // clamped to [0, 1]
    void SetPitch(VoiceId id, float pitch);    // clamped to [0, kMaxPitch]
    void SetPan(VoiceId id, float pan);        // -1 left .. 1 right
    void SetLoop(VoiceId id, bool loop);
    void SetGroup(VoiceId id, std::shared_ptr<const AudioMixerGroup> group);

    // Starts the main sound at `seconds` into its clip (nothing without a clip).
    void Start(VoiceId id, double seconds = 0.0);
    // Stops the main sound and every one-shot of the voice.
    void Stop(VoiceId id);
    // Layers the clip once over what the voice plays; when all layers are busy the oldest is replaced.
    void PlayOneShot(VoiceId id, AudioClipPtr clip, float volumeScale);
    bool IsPlaying(VoiceId id) const;
    // Playback time of the main sound in seconds; setting it seeks (wrapped into the clip when looping).
    double Position(VoiceId id) const;
    void SetPosition(VoiceId id, double seconds);

    // Adds every playing voice into `out` (stereo, `frames` frames at `sampleRate`) after clearing it,
    // moving the voices on; the sum is clamped to [-1, 1].
    void Render(float* out, int frames, int sampleRate);
    // Moves every playing voice on by `seconds` without producing sound (the silent back end).
    void Advance(double seconds);

    size_t VoiceCount() const;
    // Voices with a main sound or a one-shot playing.
    size_t PlayingCount() const;

private:
    struct Layer {
        AudioClipPtr clip;
        double position = 0.0;  // in clip frames
        float scale = 1.0f;
        uint64_t started = 0;  // order of starts, to find the oldest one-shot
        bool playing = false;
    };
    struct Voice {
        uint32_t generation = 1;
        bool alive = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        std::shared_ptr<const AudioMixerGroup> group;
        Layer main;
        std::array<Layer, kOneShotsPerVoice> shots;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static bool Sounding(const Voice& v);
    static bool Step(Layer& layer, double frames, bool loop);
    static void MixLayer(Layer& layer, const Voice& voice, float gain, bool loop, float* out, int frames,
                         int sampleRate);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<uint32_t> free_;
    uint64_t starts_ = 0;
};

}  // namespace engine
