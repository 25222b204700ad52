/*
 * Starts a timed hold whenever the animator begins to show, and hides the animator when the hold
 * ends.
 */
#include "match/hud/HudShowClip.h"

#include "ui/UIAnimator.h"

void HudShowClip::OnCreated() {
    if (!anim) return;
    engine::Ref<HudShowClip> self(this);
    anim->OnStartAnimation.Subscribe(*this, [self](bool show) {
        if (!self || !show) return;
        // Left running, the earlier hold would cut the new show short.
        if (self->hold_) self->StopRoutine(self->hold_);
        self->hold_ = self->StartRoutine(self->Hold());
    });
}

engine::Routine HudShowClip::Hold() {
    co_await engine::WaitForSeconds(hold);
    if (anim && anim->Showing()) anim->Hide();
}
