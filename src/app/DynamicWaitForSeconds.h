#pragma once
#include <functional>
#include <optional>

#include "platform/core/Routine.h"

// One cached wait of scaled game time, made again only when the delay changes. A value: copy it freely.
struct DynamicWaitForSeconds {
    std::optional<engine::Wait> delay;
    float previousDelay = 0.0f;

    // The cached wait when it was made for exactly `time` seconds, else a new one (then cached).
    engine::Wait Get(float time);
    // A routine (the caller starts it) that waits `time` seconds on its own copy of this record, then
    // calls `action`. This record is not updated by it.
    engine::Routine Execute(float time, std::function<void()> action) const;

private:
    static engine::Routine Run(DynamicWaitForSeconds self, float time, std::function<void()> action);
};
