/*
 * Recomputes a rectangle's height whenever the field's state changes. It starts from the height
 * recorded on the first tick, so repeated changes do not add up: with 50 recorded and a textHeight
 * of 30, the result is 80 or 50.
 */
#include "ui/forms/UpdateHeightBasedOnText.h"

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/forms/FormInputField.h"

namespace Utilities::UI {

void UpdateHeightBasedOnText::OnEditorReset() {
    rt = Owner().GetComponent<engine::RectTransform>();
}

void UpdateHeightBasedOnText::OnFirstTick() {
    if (rt) startHeight = rt->SizeDelta().y;
    if (field) field->OnChangeState.Subscribe(*this, [this] { Apply(); });
}

void UpdateHeightBasedOnText::Apply() {
    if (!rt) return;
    const bool hasText = text && !text->text.empty();
    rt->SetSizeDelta({rt->SizeDelta().x, startHeight + (hasText ? textHeight : 0.0f)});
}

}  // namespace Utilities::UI
