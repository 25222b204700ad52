#include "ui/WindowMenu.h"

#include "app/RoutineExtensions.h"
#include "platform/core/Input.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

std::string WindowMenu::FocusGroup() const {
    return "window";
}

void WindowMenu::Show() {
    if (!IsShowing()) previousFocus = InputManager::CurrentFocus();
    MenuBase::Show();
    InputHelper::Select(this);
}

void WindowMenu::Hide() {
    // The value remembered when it runs: a Show in between has replaced it.
    if (IsShowing())
        RoutineExtensions::ExecuteNextFrame(*this, [this] { InputManager::Select(previousFocus); });
    MenuBase::Hide();
}

void WindowMenu::UpdateActions() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Hide();
}
