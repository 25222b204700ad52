#pragma once
#include <memory>

#include "platform/sequencer/PlayableAsset.h"

namespace engine {

// A clip's place on its track: it is active from `start` for `duration` seconds; its weight rises
// linearly over `easeIn` and falls over `easeOut`.
struct TimelineClip {
    double start = 0.0;
    double duration = 1.0;
    double easeIn = 0.0;
    double easeOut = 0.0;
    std::shared_ptr<PlayableAsset> asset;

    double End() const { return start + duration; }
    float WeightAt(double time) const;
};

}  // namespace engine
