#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/sequencer/TimelineClip.h"
#include "platform/sequencer/TrackMixer.h"

namespace engine {

// A track of a sequence: its clips in the order the editor lists them, and the mixer kind that plays
// them. A track kind gives its mixer.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;
    std::string name;
    std::vector<TimelineClip> clips;

    virtual std::unique_ptr<TrackMixer> CreateMixer() const = 0;
    double End() const;
};

}  // namespace engine
