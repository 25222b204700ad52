/*
 * Flashes an animator on a health change without looking at the values, so healing flashes it as
 * much as damage does; a finished show triggers the hide.
 */
#include "match/hud/HitOverlay.h"

#include "combat/PlayerController.h"
#include "ui/UIAnimator.h"

void HitOverlay::OnCreated() {
    if (!anim) return;
    engine::Ref<UIAnimator> flash = anim;
    anim->OnAnimationFinish.Subscribe(*this, [flash](bool shown) {
        if (shown && flash) flash->Hide();
    });
}

void HitOverlay::Setup(PlayerController& player) {
    engine::Ref<UIAnimator> flash = anim;
    player.OnHealthChange.Subscribe(*this, [flash](uint64_t, uint64_t) {
        if (flash) flash->Show();
    });
}
