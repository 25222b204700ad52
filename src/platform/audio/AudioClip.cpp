/*
 * Checks decoded sound once, at construction, so that every existing clip has a positive rate, one
 * or two channels and whole frames.
 */
#include "platform/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    // The messages use `name_` because `name` has already been moved from.
    if (sampleRate_ <= 0) throw AudioError(name_ + ": the sample rate must be positive");
    if (channels_ != 1 && channels_ != 2)
        throw AudioError(name_ + ": only mono and stereo sounds are supported");
    if (samples_.size() % static_cast<size_t>(channels_) != 0) {
        throw AudioError(name_ + ": the samples do not fill whole frames");
    }
    // 96000 stereo samples make 48000 frames.
    frames_ = static_cast<int64_t>(samples_.size() / static_cast<size_t>(channels_));
}

}  // namespace engine
