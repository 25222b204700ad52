/*
 * Advances the clocks by one frame and puts them back to their starting values.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double unscaledDelta, double realtimeNow) {
    // With the 1/3 s maximum, a 2 s stall advances time_ by 1/3 s at scale 1, and a negative delta
    // counts as 0.
    unscaledDeltaTime_ = std::clamp(unscaledDelta, 0.0, maximumDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * static_cast<double>(timeScale_);
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    realtime_ = realtimeNow;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = realtime_ = fixedTime_ = 0.0;
    fixedDeltaTime_ = 0.02;
    timeScale_ = 1.0f;
    frameCount_ = 0;
    inPhysics_ = false;
}

}  // namespace engine
