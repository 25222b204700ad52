/*
 * Copies a state's colour and text ids to whichever of the icon and labels are set. Lookup by name
 * only finds the index and leaves the work to the other SetState.
 */
#include "ui/buttons/DynamicButtonUI.h"

#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"

void DynamicButtonUI::OnCreated() {
    if (firstState >= 0) SetState(firstState);
}

void DynamicButtonUI::SetState(int index) {
    if (index < 0 || index >= static_cast<int>(states.size())) return;
    // Points into states, so that vector must not be resized while the current state is still in
    // use.
    current_ = &states[static_cast<size_t>(index)];
    if (icon) icon->color = current_->icon;
    if (localizeTitle) localizeTitle->SetId(current_->title);
    if (localizeSubtitle) localizeSubtitle->SetId(current_->subtitle);
}

void DynamicButtonUI::SetState(const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            SetState(static_cast<int>(i));
            return;
        }
    }
}
