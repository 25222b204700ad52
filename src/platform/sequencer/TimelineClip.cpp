/*
 * Computes a clip's blend weight at a given time as the smaller of its two ramps.
 */
#include "platform/sequencer/TimelineClip.h"

#include <algorithm>

namespace engine {

float TimelineClip::WeightAt(double time) const {
    if (time < start || time >= End()) return 0.0f;
    double weight = 1.0;
    // With start 0 and easeIn 2, time 0.5 gives 0.25.
    if (easeIn > 0.0) weight = std::min(weight, (time - start) / easeIn);
    if (easeOut > 0.0) weight = std::min(weight, (End() - time) / easeOut);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

}  // namespace engine
