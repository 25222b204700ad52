/*
 * Sets both input flags of the canvas group to one value, and does nothing while no group is
 * assigned.
 */
#include "ui/widgets/SetInteractable.h"

#include "app/Helper.h"
#include "platform/ui/CanvasGroup.h"

void SetInteractable::Set(bool value) {
    if (!cg) return;
    cg->blocksRaycasts = value;
    cg->interactable = value;
}

void SetInteractable::OnEditorReset() {
    cg = Utilities::Helper::GetAddComponent<engine::CanvasGroup>(Owner());
}
