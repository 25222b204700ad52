/*
 * Delays the selection of a group's button, and handles hover, dimming and locking for hover
 * groups. A row's Init sets up its columns one by one; each wires pointer enter and leave to its
 * shared hover event and then starts out dimmed, unless it is already locked.
 */
#include "ui/buttons/ButtonGroup.h"

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"

void ButtonGroup::SelectButton(engine::Button& button) {
    selected = &button;
    // Checked again when the 0.33 seconds are over, as the button may be gone by then.
    engine::Ref<engine::Button> b(&button);
    ComponentExtensions::ExecuteLater(
        *this,
        [b] {
            if (b) b->Select();
        },
        0.33f);
}

void ButtonInGroup::Init(const std::function<void(bool)>& onHover) {
    if (!button) return;
    if (onHover) hover->Subscribe(onHover);
    engine::SceneObject& o = button->Owner();
    cg = Utilities::Helper::GetAddComponent<engine::CanvasGroup>(o);
    auto* trigger = Utilities::Helper::GetAddComponent<engine::EventTrigger>(o);
    trigger->triggers.push_back(
        {engine::PointerHook::Entered, [h = hover](engine::PointerEventData&) { (*h)(true); }});
    trigger->triggers.push_back(
        {engine::PointerHook::Left, [h = hover](engine::PointerEventData&) { (*h)(false); }});
    Enable(false);
}

void ButtonInGroup::Enable(bool value) {
    if (locked) return;
    enabled = value;
    if (cg) cg->alpha = value ? 1.0f : 0.15f;
}

// The order matters because Enable does nothing while locked: an old lock is lifted before the
// look changes, and a new one is set after it. On a button that is already locked, Lock(true,
// true) therefore leaves the look as it was.
void ButtonInGroup::Lock(bool lock, bool enable) {
    if (locked) {
        locked = lock;
        Enable(enable);
    } else {
        Enable(enable);
        locked = lock;
    }
}

void ButtonGroupRow::Init(const std::function<void(bool)>& onHover) {
    for (ButtonInGroup& column : columns)
        column.Init(onHover);
}
