#pragma once
#include <atomic>
#include <memory>
#include <string>

namespace engine {

// One bus of a mixer: its own volume in decibels on top of its parent's. Sources output to a group.
// The volume may be set on the main thread while the mixer thread reads the gain.
class AudioMixerGroup {
public:
    static constexpr float kMinDb = -80.0f;  // silence
    static constexpr float kMaxDb = 20.0f;

    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent, float volumeDb = 0.0f);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const AudioMixerGroup>& Parent() const { return parent_; }
    float VolumeDb() const { return volumeDb_.load(std::memory_order_relaxed); }
    // Clamped to [kMinDb, kMaxDb]; a value that is not a number leaves the volume as it is.
    void SetVolumeDb(float db);
    // The linear gain of this group and every group above it.
    float Gain() const;

    // Decibels to a linear factor; kMinDb and below are silence.
    static float DbToGain(float db);

private:
    std::string name_;
    std::shared_ptr<const AudioMixerGroup> parent_;
    std::atomic<float> volumeDb_;
};

}  // namespace engine
