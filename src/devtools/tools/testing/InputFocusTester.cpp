/*
 * Selects the configured input group once, at the first tick.
 */
#include "devtools/tools/testing/InputFocusTester.h"

#include "ui/InputManager.h"

void InputFocusTester::OnFirstTick() {
    InputManager::Select(std::optional<std::string>(group));
}
