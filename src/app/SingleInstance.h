#pragma once
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

// What a manager's later duplicate removes when it loses the claim.
enum class DuplicateRemoves {
    Component,  // the duplicate component alone; its object and the object's other components stay
    Object,     // the duplicate's whole object
};

// A manager claims its single-instance slot when it is created: the first live instance keeps it; a
// later one, while the first is alive and not being destroyed, removes itself and the claim fails. A
// destroyed instance frees the slot by itself (the slot reads empty), so the next one created wins.
// True when `self` holds the slot.
template <class T>
bool ClaimSingleInstance(engine::Ref<T>& slot, std::type_identity_t<T>& self,
                         DuplicateRemoves removes = DuplicateRemoves::Component) {
    if (slot && slot.Get() != &self && !slot->IsBeingDestroyed()) {
        if (removes == DuplicateRemoves::Object) {
            engine::Engine::Destroy(self.Owner());
        } else {
            engine::Engine::Destroy(self);
        }
        return false;
    }
    slot = &self;
    return true;
}

// Empties the slot as its holder is removed (from the holder's OnRemoved), so nothing reaches the
// instance on its way out; a removed duplicate leaves the slot alone. True when `self` held it.
template <class T>
bool ReleaseSingleInstance(engine::Ref<T>& slot, const std::type_identity_t<T>& self) {
    if (slot.Get() != &self) return false;
    slot = nullptr;
    return true;
}
