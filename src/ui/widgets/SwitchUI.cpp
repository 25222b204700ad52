/*
 * Draws the switch for a value and stores that value even when the knob or the track is missing.
 */
#include "ui/widgets/SwitchUI.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void SwitchUI::SetState(bool value) {
    const engine::Color c = value ? tColor : fColor;
    if (background) background->color = c;
    if (knob) {
        knob->color = c;
        if (engine::RectTransform* rt = knob->Rect())
            rt->SetAnchoredPosition({value ? rt->Size().x : 0.0f, 0});
    }
    val = value;
}
