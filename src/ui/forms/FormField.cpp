/*
 * Moves the keyboard focus between form fields and raises OnEnter, acting only while the field's
 * selectable is the event system's current selection. Tab's move is put off by a frame, while
 * Return's happens at once and relies on a frame number shared by all fields to stop a second one
 * from reacting.
 */
#include "ui/forms/FormField.h"

#include "app/RoutineExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace Utilities::UI {

namespace {
// The frame in which a form field last acted on Return: the field it selects sees the same key press in
// the same frame and must not move on again.
int64_t& EnterHandledFrame() {
    static int64_t frame = -1;
    // The static's initialiser runs once, so the step that puts back -1 is registered a single
    // time, on the first call.
    static const bool resets = (engine::Engine::AddResetStep([] { frame = -1; }), true);
    (void)resets;
    return frame;
}
}  // namespace

void FormField::OnEditorReset() {
    selectable = Owner().GetComponent<engine::Selectable>();
}

bool FormField::Selected() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return selectable && events && events->CurrentSelectedObject() == &selectable->Owner();
}

void FormField::Tick() {
    if (!Selected()) return;
    if (engine::Input::GetKeyDown(engine::Key::Tab)) {
        const bool shift =
            engine::Input::GetKey(engine::Key::LeftShift) || engine::Input::GetKey(engine::Key::RightShift);
        // Moving now would let the newly selected field, if it ticks later in this frame, see the
        // same Tab and move again. Shift is captured here because it may be released by then.
        RoutineExtensions::ExecuteNextFrame(*this,
                                            [this, shift] { shift ? SelectPrevious() : SelectNext(); });
    }
    if (engine::Input::GetKeyDown(engine::Key::Return) && EnterHandledFrame() != engine::Time::FrameCount()) {
        // If field A records frame 120 and selects B, B's Tick in frame 120 finds the same number
        // and skips both its move and its OnEnter.
        EnterHandledFrame() = engine::Time::FrameCount();
        if (alsoUseEnterForNextSelection) SelectNext();
        OnEnter.Invoke();
    }
}

void FormField::SelectNext() {
    if (!selectable) return;
    engine::Selectable* next = selectable->FindSelectableOnRight();
    if (!next) next = selectable->FindSelectableOnDown();
    if (next) next->Select();
}

void FormField::SelectPrevious() {
    if (!selectable) return;
    engine::Selectable* previous = selectable->FindSelectableOnLeft();
    if (!previous) previous = selectable->FindSelectableOnUp();
    if (previous) previous->Select();
}

}  // namespace Utilities::UI
