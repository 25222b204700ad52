/*
 * Subscribes one handler to an action's phase events and remembers each event with its
 * subscription, so that Clear can undo them all.
 */
#include "platform/core/InputActionCallbacks.h"

namespace engine {

void InputActionCallbacks::Attach(InputAction& action, const Handler& handler) {
    for (auto* phase : {&action.started, &action.performed, &action.canceled})
        subscriptions_.emplace_back(phase, phase->Subscribe(handler));
}

void InputActionCallbacks::Clear() {
    for (auto& [event, subscription] : subscriptions_)
        event->Unsubscribe(subscription);
    // Emptied so that the destructor's Clear does not unsubscribe them a second time.
    subscriptions_.clear();
}

}  // namespace engine
