/*
 * Ties a collapsible section's show and hide events to two sounds. A section assigned beforehand
 * wins over a lookup on the owner, and with neither no listener is added.
 */
#include "app/audio/CollapseUIAudio.h"

#include "ui/tabs/CollapsableUI.h"

namespace Utilities::UI::Audio {

void CollapseUIAudio::OnCreated() {
    if (!collapseUI) collapseUI = Owner().GetComponent<CollapsableUI>();
    if (!collapseUI) return;
    engine::Ref<CollapseUIAudio> self(this);
    collapseUI->onShow.AddListener([self] {
        if (self) self->Play(self->audioOpen);
    });
    collapseUI->onHide.AddListener([self] {
        if (self) self->Play(self->audioClose);
    });
}

void CollapseUIAudio::OnEditorReset() {
    collapseUI = Owner().GetComponent<CollapsableUI>();
}

}  // namespace Utilities::UI::Audio
