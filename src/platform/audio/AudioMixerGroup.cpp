/*
 * Keeps one group's decibel volume and turns it, together with its ancestors' volumes, into a
 * linear gain.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent,
                                 float volumeDb)
    : name_(std::move(name)), parent_(std::move(parent)), volumeDb_(0.0f) {
    SetVolumeDb(volumeDb);
}

void AudioMixerGroup::SetVolumeDb(float db) {
    // std::clamp would let NaN through, and Gain would then spread it to every sample.
    if (std::isnan(db)) return;
    volumeDb_.store(std::clamp(db, kMinDb, kMaxDb), std::memory_order_relaxed);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get())
        gain *= DbToGain(g->VolumeDb());
    return gain;
}

float AudioMixerGroup::DbToGain(float db) {
    if (db <= kMinDb) return 0.0f;
    // 20 dB is a factor of 10, -20 dB is 0.1.
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

}  // namespace engine
