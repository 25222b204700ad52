#pragma once
#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Run an action on a component after some frames or after fixed delays of scaled game time. The routine
// belongs to the component: deactivating or removing its object drops it and the action never runs.
// The forms without a component only build the routine, for the caller to start where it wants (for
// example on RoutineExecuter).
class RoutineExtensions {
public:
    // Shared by every call, so the common delays make no new wait objects.
    static inline const engine::Wait delayQuarterSecond = engine::WaitForSeconds(0.25f);
    static inline const engine::Wait delayHalfSecond = engine::WaitForSeconds(0.5f);
    static inline const engine::Wait delay1Second = engine::WaitForSeconds(1.0f);
    static inline const engine::Wait delay5Seconds = engine::WaitForSeconds(5.0f);

    // `multiplier` frames.
    static void ExecuteNextFrame(engine::Component& component, std::function<void()> callback,
                                 int multiplier = 1);
    // `multiplier` consecutive waits of 0.25, 0.5, 1 or 5 s (not one wait of the product).
    static void WaitAQuarterSecond(engine::Component& component, std::function<void()> callback,
                                   int multiplier = 1);
    static void WaitHalfSecond(engine::Component& component, std::function<void()> callback,
                               int multiplier = 1);
    static void WaitASecond(engine::Component& component, std::function<void()> callback, int multiplier = 1);
    static void Wait5Seconds(engine::Component& component, std::function<void()> callback,
                             int multiplier = 1);

    static engine::Routine ExecuteNextFrame(std::function<void()> callback, int multiplier = 1);
    static engine::Routine WaitAQuarterSecond(std::function<void()> callback, int multiplier = 1);
    static engine::Routine WaitHalfSecond(std::function<void()> callback, int multiplier = 1);
    static engine::Routine WaitASecond(std::function<void()> callback, int multiplier = 1);
    static engine::Routine Wait5Seconds(std::function<void()> callback, int multiplier = 1);

    // Hands `wait` (one frame when none) to the frame loop `multiplier` times in a row; 0 or less: none.
    static engine::Routine Wait(std::optional<engine::Wait> wait, int multiplier);

private:
    static engine::Routine WaitThen(std::optional<engine::Wait> wait, int multiplier,
                                    std::function<void()> callback);
};
