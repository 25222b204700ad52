/*
 * Makes the boss invincible and turns shots back while the shield is up, and fades the sprite to
 * match. OnFirstTick finds the boss and the opponent that the other methods rely on. EnableShield
 * refills the health and takes hold of the boss's invincibility, and ReleaseBoss gives it back on
 * each way down. The renderer is told directly of raising and dropping but learns of damage
 * through OnHealthChange; these set targetAlpha, and Tick eases the sprite toward it.
 */
#include "combat/bosses/pulse/ShieldController.h"

#include <algorithm>

#include "app/Helper.h"
#include "combat/PlayerController.h"
#include "combat/bosses/BossSfx.h"
#include "combat/bullets/BulletSuperBase.h"
#include "match/environment/EnvironmentManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

// ---- the look ------------------------------------------------------------------------------------

void ShieldController::ShieldRenderer::Setup(ShieldController& owner) {
    shield = &owner;
    // Read before SetFade(0) overwrites it. Fades scale this opacity: a base of 0.5 with a fade of
    // 0.8 shows 0.4.
    if (renderer) baseAlpha_ = renderer->color.a;
    a = 0.0f;
    SetFade(0.0f);
    owner.OnHealthChange.Subscribe(
        owner, [this](uint64_t previous, uint64_t now) { OnHealthChanged(previous, now); });
}

void ShieldController::ShieldRenderer::SetFade(float fade) {
    if (!renderer) return;
    renderer->color.a = baseAlpha_ * std::clamp(fade, 0.0f, 1.0f);
}

void ShieldController::ShieldRenderer::OnHealthChanged(uint64_t previous, uint64_t now) {
    // Only a loss of health while the shield is up counts as a hit; the refill in EnableShield
    // must not play the hit sound.
    if (now >= previous || !shield || !shield->IsActive()) return;
    BossSfx::Play(hitSFX);
    const float left =
        shield->BaseHealth > 0
            ? static_cast<float>(static_cast<double>(now) / static_cast<double>(shield->BaseHealth))
            : 0.0f;
    // With the default fades, half the health left gives 0.2 + 0.5 * 0.651 = 0.5255.
    targetAlpha = minimumFade + std::clamp(left, 0.0f, 1.0f) * (maxFade - minimumFade);
}

void ShieldController::ShieldRenderer::EnableShield() {
    targetAlpha = maxFade;
    BossSfx::Play(onSFX);
}

void ShieldController::ShieldRenderer::DisableShield() {
    BossSfx::Play(offSFX);
    targetAlpha = 0.0f;
}

void ShieldController::ShieldRenderer::Tick() {
    // The clamp stops a long frame from overshooting: at speed 10, a 0.02 second frame closes a
    // fifth of the gap and one of 0.1 seconds or more closes it all.
    a += (targetAlpha - a) * std::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    SetFade(a);
}

// ---- the shield ----------------------------------------------------------------------------------

void ShieldController::OnFirstTick() {
    engine::SceneObject* parent = Owner().Parent();
    PlayerController* character = parent ? parent->GetComponentInParent<PlayerController>() : nullptr;
    if (!character) {
        engine::Engine::Destroy(*this);
        return;
    }
    player = character;
    if (EnvironmentManager* environment = EnvironmentManager::Instance())
        enemy = environment->GetEnemyOf(character);
    DisableShield();
    renderer.Setup(*this);
    // Comes last, since the DisableShield above would drop the shield again.
    if (startRaised) EnableShield();
}

void ShieldController::EnableShield() {
    isActive_ = true;
    SetHealth(BaseHealth);
    // Raising a shield that is already up refills its health but takes no second hold on the boss.
    if (PlayerController* character = player.Get(); character && !holdsInvincible_) {
        character->Invincible = true;
        holdsInvincible_ = true;
    }
    renderer.EnableShield();
    if (col) col->SetEnabled(true);
    OnShieldEnabled.Invoke();
}

void ShieldController::DisableShield() {
    isActive_ = false;
    renderer.DisableShield();
    ReleaseBoss();
    if (col) col->SetEnabled(false);
    OnShieldDisabled.Invoke();
}

void ShieldController::ReleaseBoss() {
    // Several ways down can call this for one raise; only the first clears Invincible, so a value
    // set elsewhere while the shield is down is left alone.
    if (!holdsInvincible_) return;
    holdsInvincible_ = false;
    if (PlayerController* character = player.Get()) character->Invincible = false;
}

void ShieldController::TakeDamage(uint64_t damage) {
    // Counted before the base class handles the damage. The count runs on from one raise to the
    // next.
    ++hitCount_;
    OnHitCountChange.Invoke(hitCount_);
    RicochetSurface::TakeDamage(damage);
}

void ShieldController::HandleDeath() {
    DisableShield();
}

void ShieldController::ChangeLayer(const BulletSuperBase& bullet, const BulletHitInfo& /*record*/) const {
    if (changeLayer) Utilities::Helper::SetLayerRecursively(bullet.Owner(), Owner().Layer());
}

glm::vec2 ShieldController::GetRicochetDirection(const BulletSuperBase& bullet,
                                                 const BulletHitInfo& record) const {
    ChangeLayer(bullet, record);
    if (ricochetType == RicochetType::ToPlayer) {
        if (const PlayerController* opponent = enemy.Get()) {
            const glm::vec2 to =
                glm::vec2(opponent->Owner().Position()) - glm::vec2(bullet.Owner().Position());
            const float length = glm::length(to);
            // An offset of (3, 4) has length 5 and gives (0.6, 0.8). A bullet exactly on the
            // opponent has no direction to normalise, so it takes the surface's own bounce, as in
            // Reflect mode or without an opponent.
            if (length > 0.0f) return to / length;
        }
    }
    return RicochetSurface::GetRicochetDirection(bullet, record);
}

void ShieldController::Tick() {
    renderer.Tick();
}

// A shield that is switched off or removed (the boss's object goes at the match's end) never leaves
// its boss invincible.
void ShieldController::OnDeactivated() {
    if (isActive_) DisableShield();
    ReleaseBoss();
}

void ShieldController::OnRemoved() {
    ReleaseBoss();
}
