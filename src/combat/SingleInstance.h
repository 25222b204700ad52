#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

// Claims a scene-wide single-instance slot at creation: the first live component keeps it; a later one,
// while the first is alive, removes itself (the component, not its object). True when `self` holds it.
template <class T>
bool ClaimSingleInstance(engine::Ref<T>& slot, T& self) {
    if (slot && slot.Get() != &self && !slot->IsBeingDestroyed()) {
        engine::Engine::Destroy(&self);
        return false;
    }
    slot = &self;
    return true;
}
