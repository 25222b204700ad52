#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sequencer/Marker.h"
#include "platform/sequencer/TrackAsset.h"

namespace engine {

// One cut scene as the editor made it: its tracks, its marker track (markers in the stored order, which
// need not be sorted) and its length.
class SequenceAsset {
public:
    std::string name;
    std::vector<std::shared_ptr<TrackAsset>> tracks;
    std::vector<Marker> markers;
    // Without a set length the sequence ends with its last clip or marker.
    std::optional<double> duration;

    double Duration() const;
    std::vector<double> MarkerTimes() const;
};

}  // namespace engine
