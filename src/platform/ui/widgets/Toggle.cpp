/*
 * Holds an on/off flag that a left click or a submit flips, with Set as the one place that stores
 * it, shows the graphic and notifies.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

void Toggle::OnCreated() {
    Selectable::OnCreated();
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    // The graphic is updated even when the state is the same; only the event needs a real change.
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClicked(PointerEventData& event) {
    if (event.button == PointerEventData::InputButton::Left && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
