/*
 * Finds when a track's last clip ends; without clips the answer is 0.
 */
#include "platform/sequencer/TrackAsset.h"

#include <algorithm>

namespace engine {

double TrackAsset::End() const {
    double end = 0.0;
    for (const TimelineClip& clip : clips)
        end = std::max(end, clip.End());
    return end;
}

}  // namespace engine
