#include "ui/WindowMenu.h"

#include "platform/core/Input.h"
#include "platform/core/Ref.h"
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
    if (IsShowing()) StartRoutine(RestoreFocusNextFrame());
    MenuBase::Hide();
}

engine::Routine WindowMenu::RestoreFocusNextFrame() {
    engine::Ref<WindowMenu> self(this);
    co_await engine::NextFrame();
    // The value remembered at that time: a Show in between has replaced it.
    if (self) InputManager::Select(self->previousFocus);
}

void WindowMenu::UpdateActions() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Hide();
}
