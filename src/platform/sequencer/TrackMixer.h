#pragma once
#include <span>

#include "platform/sequencer/PlayableBehaviour.h"
#include "platform/sequencer/TrackBinding.h"

namespace engine {

// One clip's behaviour and how much it counts this frame (0 outside the clip, 1 inside, ramps over the
// clip's blend-in and blend-out).
struct MixInput {
    const PlayableBehaviour* behaviour = nullptr;
    float weight = 0.0f;
};

// A track's mixer: called every evaluated frame with all of the track's clips, in clip order, and the
// object bound to the track.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void MixFrame(std::span<const MixInput> inputs, const TrackBinding& bound) = 0;
};

}  // namespace engine
