/*
 * Answers the weapon's reload event with two routines and a tick. Setup fixes the reload time and
 * the step between icons, then subscribes; a started reload restarts both routines, one keeping
 * the ring up for the reload time and the other showing the icons in turn, while Tick fills the
 * circle from the time passed. The icons are cleared once the ring has finished hiding, and again
 * when a reload starts.
 */
#include "match/hud/ReloadingIndicator.h"

#include <algorithm>

#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "ui/UIAnimator.h"
#include "ui/connectors/UITransformConnector.h"

void ReloadingIndicator::OnCreated() {
    if (!anim) return;
    engine::Ref<ReloadingIndicator> self(this);
    anim->OnAnimationFinish.Subscribe(*this, [self](bool shown) {
        if (self && !shown) self->HideBullets();
    });
}

void ReloadingIndicator::HideBullets() {
    for (auto& icon : bullets)
        if (icon) icon->SkipAnimation(false);
}

void ReloadingIndicator::Setup(PlayerController& player) {
    WeaponBase* weapon = player.Weapon();
    if (!weapon || !weapon->InfoBase) return;
    const float multiplier = player.Info() ? player.Info()->reloadTimeMultiplier : 1.0f;
    // The same length as the weapon's own reload; the waits are worked out once per match.
    reloadTime = weapon->InfoBase->reloadTime * multiplier;
    // Icon i appears after i steps: 2 seconds over 4 icons give a step of 0.5, with icons at 0,
    // 0.5, 1 and 1.5. The empty case avoids a division by zero.
    bulletDelay_ = bullets.empty() ? reloadTime : reloadTime / static_cast<float>(bullets.size());
    engine::Ref<ReloadingIndicator> self(this);
    std::shared_ptr<WeaponInfoBase> info = weapon->InfoBase;
    // A ring laid out to follow its character follows the player.
    if (auto* connector = Owner().GetComponent<UITransformConnector>())
        connector->connectTo = &player.Owner();
    weapon->OnReload.Subscribe(*this, [self, info](bool started) {
        // Only the start of a reload matters here; the ring hides after its own wait, not on the
        // weapon's signal.
        if (!self || !started) return;
        if (self->show_) self->StopRoutine(self->show_);
        // The icon routine has its own handle and is stopped by it, as a leftover one would go on
        // showing icons in the new cycle.
        if (self->bulletsRoutine_) self->StopRoutine(self->bulletsRoutine_);
        self->show_ = self->StartRoutine(self->ShowRoutine(info));
    });
}

engine::Routine ReloadingIndicator::ShowRoutine(std::shared_ptr<WeaponInfoBase> weapon) {
    // Tick leaves the circle alone until this is set, so the infinite initial lastShowTime does
    // not reach the fill.
    Weapon = std::move(weapon);
    lastShowTime = engine::Time::ScaledTime();
    HideBullets();
    if (anim) anim->Show();
    bulletsRoutine_ = StartRoutine(BulletRoutine());
    co_await engine::WaitForSeconds(reloadTime);
    if (anim) anim->Hide();
}

engine::Routine ReloadingIndicator::BulletRoutine() {
    for (size_t i = 0; i < bullets.size(); ++i) {
        if (bullets[i]) bullets[i]->Show();
        co_await engine::WaitForSeconds(bulletDelay_);
    }
}

void ReloadingIndicator::Tick() {
    if (!anim || !anim->Showing() || !Weapon || !progress) return;
    const float elapsed = engine::Time::ScaledTime() - lastShowTime;
    progress->fillAmount = reloadTime > 0.0f ? std::clamp(elapsed / reloadTime, 0.0f, 1.0f) : 1.0f;
}
