/*
 * Forwards enabling, disabling and the per-frame update to the actions of a map and finds them by
 * name.
 */
#include "platform/core/InputActionMap.h"

namespace engine {

void InputActionMap::Enable() {
    enabled_ = true;
    // Reaches the actions present now; one added later stays as it is until the next call.
    for (auto& action : actions)
        action->Enable();
}

void InputActionMap::Disable() {
    enabled_ = false;
    for (auto& action : actions)
        action->Disable();
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (auto& action : actions) {
        if (action->name == actionName) return action.get();
    }
    return nullptr;
}

void InputActionMap::Update() {
    // A disabled map holds back even an action that was enabled on its own.
    if (!enabled_) return;
    for (auto& action : actions)
        action->Update();
}

}  // namespace engine
