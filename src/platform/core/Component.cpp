/*
 * Keeps the enabled flag, the tick lists and the activation hooks in step, and passes routine
 * calls on to Routines with this component as host.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace engine {

Component::~Component() { Engine::Forget(*this); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until the object is active and OnCreated has run, only the flag changes; activation reads it
    // later.
    if (!owner_ || !owner_->ActiveInHierarchy() || !created_) return;
    if (enabled) {
        Engine::ActivateComponent(*this);
    } else if (active_) {
        // Disabling a component leaves its routines running; only its object's deactivation ends them.
        active_ = false;
        Engine::Unregister(*this);
        OnDeactivated();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& routine) {
    auto state = routine.Lock();
    // A handle to another component's routine is ignored.
    if (state && state->host == this) Routines::Stop(routine);
}
void Component::StopAllRoutines() { Routines::StopAll(*this); }

}  // namespace engine
