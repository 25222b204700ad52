/*
 * Holds the frame and physics clocks as shared static values. BeginFrame sets the deltas and adds
 * them to the running totals, which the accessors then read until the next frame. Totals are kept
 * as doubles and mostly handed out as floats.
 */
#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Scaled time stops while the time scale is 0; unscaled and real time go on.
// During PhysicsTick, DeltaTime is the fixed step.
class Time {
public:
    // With the default step of 0.02, a physics step sees 0.02 even if the frame itself took 0.1.
    static float DeltaTime() { return static_cast<float>(inPhysics_ ? fixedDeltaTime_ : deltaTime_); }
    static float UnscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float ScaledTime() { return static_cast<float>(time_); }
    // Past 131072 s (about 36 hours) neighbouring floats lie 1/64 s apart, so long runs need the
    // double.
    static double ScaledTimeAsDouble() { return time_; }
    static float UnscaledTime() { return static_cast<float>(unscaledTime_); }
    static double UnscaledTimeAsDouble() { return unscaledTime_; }
    static float RealtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double RealtimeSinceStartupAsDouble() { return realtime_; }
    static float FixedTime() { return static_cast<float>(fixedTime_); }
    static float TimeScale() { return timeScale_; }
    // A negative scale becomes 0, so scaled time cannot run backwards. deltaTime_ keeps its value
    // until the next BeginFrame applies the new scale.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static int64_t FrameCount() { return frameCount_; }
    static float FixedDeltaTime() { return static_cast<float>(fixedDeltaTime_); }
    // Zero, negative or NaN steps are ignored and the old step stays.
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
    static float MaximumDeltaTime() { return static_cast<float>(maximumDeltaTime_); }
    static bool InPhysicsStep() { return inPhysics_; }

    // Used by the frame loop (and tests that drive time by hand).
    static void BeginFrame(double unscaledDelta, double realtimeNow);
    // Moves only the real-time clock; the next BeginFrame overwrites it.
    static void SetRealtime(double seconds) { realtime_ = seconds; }
    static void Reset();

private:
    // fixedTime_ and inPhysics_ have no public setter; friendship lets Engine write them.
    friend class Engine;
    static inline double deltaTime_ = 0.0;
    static inline double unscaledDeltaTime_ = 0.0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double fixedDeltaTime_ = 0.02;
    static inline double maximumDeltaTime_ = 1.0 / 3.0;
    static inline float timeScale_ = 1.0f;
    static inline int64_t frameCount_ = 0;
    static inline bool inPhysics_ = false;
};

}  // namespace engine
