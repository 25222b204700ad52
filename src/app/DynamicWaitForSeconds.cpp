/*
 * Caches a wait by its delay and runs actions after it; Run takes the record by value, so the
 * coroutine frame owns the copy that Get reads and updates.
 */
#include "app/DynamicWaitForSeconds.h"

#include <utility>

engine::Wait DynamicWaitForSeconds::Get(float time) {
    if (!delay || previousDelay != time) {
        delay = engine::WaitForSeconds(time);
        previousDelay = time;
    }
    return *delay;
}

engine::Routine DynamicWaitForSeconds::Execute(float time, std::function<void()> action) const {
    return Run(*this, time, std::move(action));
}

engine::Routine DynamicWaitForSeconds::Run(DynamicWaitForSeconds self, float time,
                                           std::function<void()> action) {
    co_await self.Get(time);
    if (action) action();
}
