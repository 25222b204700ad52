/*
 * Shows the button while a bounty is current and hides it otherwise, fed by the change event,
 * where index -1 means no bounty, and by one query at the start.
 */
#include "ui/bounty/CurrentBountyButton.h"

#include "progression/bounty/BountyManager.h"
#include "ui/UIAnimator.h"

void CurrentBountyButton::OnFirstTick() {
    engine::Ref<CurrentBountyButton> self(this);
    changed_ =
        BountyManager::Instance().OnCurrentBountyChanged.Subscribe(*this, [self](int32_t, int32_t index) {
            if (!self || !self->anim) return;
            if (index == -1) {
                self->anim->Hide();
            } else {
                self->anim->Show();
            }
        });
    // The event tells of changes only, so the state at the start is asked for once.
    BountyManager::Instance().GetCurrentBounty([self](std::shared_ptr<BountyAsset> bounty) {
        if (!self || !self->anim) return;
        if (bounty) {
            self->anim->Show();
        } else {
            self->anim->Hide();
        }
    });
}
