/*
 * Works out a sequence's length and lists its marker times from the tracks and markers it holds.
 */
#include "platform/sequencer/SequenceAsset.h"

#include <algorithm>

namespace engine {

double SequenceAsset::Duration() const {
    // A set length wins even when clips run past it; an empty sequence lasts 0.
    if (duration) return *duration;
    double end = 0.0;
    for (const auto& track : tracks)
        end = std::max(end, track->End());
    for (const Marker& marker : markers)
        end = std::max(end, marker.time);
    return end;
}

std::vector<double> SequenceAsset::MarkerTimes() const {
    std::vector<double> times;
    times.reserve(markers.size());
    for (const Marker& marker : markers)
        times.push_back(marker.time);
    return times;
}

}  // namespace engine
