#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The host of timed routines for code without a component of its own. Made on first use, kept across
// scene loads, and made again on the first use after it was destroyed.
class RoutineExecuter : public engine::Component {
public:
    static RoutineExecuter& Instance();
    // Starts the routine on the host.
    static engine::RoutineHandle Execute(engine::Routine routine);
    // Stops the routine when it runs on the host; anything else is left alone.
    static void Stop(const engine::RoutineHandle& routine);

private:
    static inline engine::Ref<RoutineExecuter> _instance;
};
