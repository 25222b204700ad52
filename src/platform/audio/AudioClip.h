#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A sound file that could not be read or written; the message names the file and what is wrong.
struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decoded sound: interleaved float samples in [-1, 1], mono or stereo. Immutable once made, so the
// mixer thread can read it while the main thread holds it too.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Sample frames (one sample per channel).
    int64_t Frames() const { return frames_; }
    // Length in seconds at normal pitch.
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int64_t frames_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
