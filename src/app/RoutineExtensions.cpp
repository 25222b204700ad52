/*
 * Builds coroutines that wait a number of steps and then run a callback. Each named delay ends in
 * WaitThen, which awaits Wait and calls back afterwards. The forms that take a component build the
 * same routine and start it there, dropping the handle, so a caller that may want to stop it has
 * to start the routine itself.
 */
#include "app/RoutineExtensions.h"

#include <utility>

engine::Routine RoutineExtensions::Wait(std::optional<engine::Wait> wait, int multiplier) {
    const engine::Wait step = wait ? *wait : engine::NextFrame();
    // A multiplier of 0 or less awaits no step, and WaitThen goes straight on to the callback.
    for (int i = 0; i < multiplier; ++i)
        co_await step;
}

engine::Routine RoutineExtensions::WaitThen(std::optional<engine::Wait> wait, int multiplier,
                                            std::function<void()> callback) {
    // The parameters are taken by value, so the coroutine owns the wait and the callback while
    // suspended; a reference could dangle by the time the callback runs.
    co_await Wait(std::move(wait), multiplier);
    if (callback) callback();
}

engine::Routine RoutineExtensions::ExecuteNextFrame(std::function<void()> callback, int multiplier) {
    return WaitThen(std::nullopt, multiplier, std::move(callback));
}
engine::Routine RoutineExtensions::WaitAQuarterSecond(std::function<void()> callback, int multiplier) {
    return WaitThen(delayQuarterSecond, multiplier, std::move(callback));
}
engine::Routine RoutineExtensions::WaitHalfSecond(std::function<void()> callback, int multiplier) {
    // A multiplier of 4 gives four waits of 0.5 s, one after the other.
    return WaitThen(delayHalfSecond, multiplier, std::move(callback));
}
engine::Routine RoutineExtensions::WaitASecond(std::function<void()> callback, int multiplier) {
    return WaitThen(delay1Second, multiplier, std::move(callback));
}
engine::Routine RoutineExtensions::Wait5Seconds(std::function<void()> callback, int multiplier) {
    return WaitThen(delay5Seconds, multiplier, std::move(callback));
}

void RoutineExtensions::ExecuteNextFrame(engine::Component& component, std::function<void()> callback,
                                         int multiplier) {
    component.StartRoutine(ExecuteNextFrame(std::move(callback), multiplier));
}
void RoutineExtensions::WaitAQuarterSecond(engine::Component& component, std::function<void()> callback,
                                           int multiplier) {
    component.StartRoutine(WaitAQuarterSecond(std::move(callback), multiplier));
}
void RoutineExtensions::WaitHalfSecond(engine::Component& component, std::function<void()> callback,
                                       int multiplier) {
    component.StartRoutine(WaitHalfSecond(std::move(callback), multiplier));
}
void RoutineExtensions::WaitASecond(engine::Component& component, std::function<void()> callback,
                                    int multiplier) {
    component.StartRoutine(WaitASecond(std::move(callback), multiplier));
}
void RoutineExtensions::Wait5Seconds(engine::Component& component, std::function<void()> callback,
                                     int multiplier) {
    component.StartRoutine(Wait5Seconds(std::move(callback), multiplier));
}
