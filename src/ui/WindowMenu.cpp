#include "ui/WindowMenu.h"

#include "app/RoutineExecuter.h"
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
    if (IsShowing()) {
        // The restore runs on the shared routine host: a routine of the window itself would be dropped
        // when the window is switched off in the same frame, and no menu would get the focus again. It
        // gives back the value remembered when it runs (a Show in between has replaced it), or the one
        // of this moment once the window is gone.
        engine::Ref<WindowMenu> self(this);
        RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame([self, remembered = previousFocus] {
            InputManager::Select(self ? self->previousFocus : remembered);
        }));
    }
    MenuBase::Hide();
}

void WindowMenu::UpdateActions() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Hide();
}
