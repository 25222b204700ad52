#pragma once
#include <memory>

#include "platform/sequencer/SignalAsset.h"

namespace engine {

// A point on the marker track; one with a signal emits it when playing passes its time.
struct Marker {
    double time = 0.0;
    std::shared_ptr<const SignalAsset> signal;
};

}  // namespace engine
