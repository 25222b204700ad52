/*
 * Links a hold button's start, cancel and finish events to sounds played through the base class.
 * Play leaves the record in CurrentSource, which is how the cancel listener finds what to stop.
 */
#include "app/audio/HoldButtonAudio.h"

#include "ui/buttons/HoldButtonUI.h"

namespace Utilities::UI::Audio {

void HoldButtonAudio::OnCreated() {
    if (!holdButton) holdButton = Owner().GetComponent<HoldButtonUI>();
    if (!holdButton) return;
    engine::Ref<HoldButtonAudio> self(this);
    // Tested once at creation: without a hold sound, neither the start nor the cancel listener is
    // added.
    if (holdAudio) {
        holdButton->onHoldStart.AddListener([self] {
            if (self && self->holdAudio) self->Play(self->holdAudio->clip);
        });
        // Only the platform source stops here: the pooled record is freed by its own stop routine.
        holdButton->onHoldCancel.AddListener([self] {
            if (self && self->CurrentSource && self->CurrentSource->source)
                self->CurrentSource->source->Stop();
        });
    }
    holdButton->onHoldFinish.AddListener([self] {
        if (self && self->finishAudio) self->Play(self->finishAudio->clip);
    });
}

void HoldButtonAudio::OnEditorReset() {
    holdButton = Owner().GetComponent<HoldButtonUI>();
}

}  // namespace Utilities::UI::Audio
