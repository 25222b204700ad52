/*
 * Hands both focus calls to InputManager and keeps no state itself.
 */
#include "ui/InputHelper.h"

#include "ui/InputManager.h"

void InputHelper::Select(const IFocus* focus) {
    InputManager::Select(focus);
}

bool InputHelper::HasFocus(const IFocus* focus) {
    return InputManager::HasFocus(focus);
}
