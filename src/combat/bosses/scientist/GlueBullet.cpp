/*
 * Flies a glue ball from launch to its single end and decides when it may return to the pool. A
 * contact, leaving the view or the end of the match finishes the flight, and done_ makes the first
 * of them the only one that counts. Hitting a character starts the glue before End runs, because
 * End asks the glue whether it is holding. If it is, the ball waits until GlueController calls
 * GlueReturned.
 */
#include "combat/bosses/scientist/GlueBullet.h"

#include <cmath>

#include "combat/PlayerController.h"
#include "combat/Target.h"
#include "combat/bosses/BossSfx.h"
#include "combat/bosses/PoolRelease.h"
#include "combat/bosses/scientist/GlueController.h"
#include "combat/bosses/scientist/GlueTurretController.h"
#include "combat/bullets/RicochetSurface.h"
#include "match/environment/EnvironmentManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"

void GlueBullet::OnCreated() {
    if (!m_rb) m_rb = Owner().GetComponent<engine::Rigidbody2D>();
    if (!m_trailRenderer) m_trailRenderer = Owner().GetComponent<engine::TrailRenderer>();
}

void GlueBullet::OnFirstTick() {
    // The check on Holding matters when the ball hits before its first tick: the glue is then
    // already on a character and must stay visible.
    if (GlueController* g = glue.Get(); g && !g->Holding()) g->Owner().SetActive(false);
}

void GlueBullet::Reuse() {
    done_ = false;
    waitingForGlue_ = false;
}

void GlueBullet::Init(PlayerController& boss, PlayerController* opponent, glm::vec2 start,
                      glm::vec2 direction, GlueTurretController& shooter) {
    // Set ahead of the base Init because Shoot takes its speed from the turret.
    turret = &shooter;
    enemy = opponent;
    BulletSuperBase::Init(boss, start, direction);
    // Kept across reuses of the pooled ball, so it is made once. A match end that reaches a
    // finished ball stops at done_ in HandleMiss.
    if (!matchEnd_.Active()) matchEnd_ = MatchEndSubscription([this] { HandleMiss(); });
}

void GlueBullet::Shoot(glm::vec2 start, glm::vec2 direction) {
    if (!environmentManager) environmentManager = EnvironmentManager::Instance();
    engine::SceneObject& o = Owner();
    if (m_rb) {
        m_rb->SetSimulated(true);
        // Clears what is left of the last flight, which would otherwise add to the new impulse.
        m_rb->SetVelocity({0.0f, 0.0f});
    }
    const glm::vec3 scale = o.LocalScale();
    o.SetLocalScale({std::abs(scale.x), scale.y, scale.z});
    o.SetPosition({start, 0.0f});
    const float speed = turret ? turret->BulletSpeed : 0.0f;
    if (m_rb) m_rb->AddForce(direction * speed, engine::ForceMode2D::Impulse);
    // The angle is measured from the x axis: direction (0, 1) gives 90 degrees.
    o.SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
    // Cleared after the move, so no streak is drawn from the ball's last position to the muzzle.
    if (m_trailRenderer) m_trailRenderer->Clear();
}

void GlueBullet::Tick() {
    // The view is checked on every 30th frame, so a ball can fly on for up to 29 frames after
    // leaving it.
    if (!Flying() || engine::Time::FrameCount() % 30 != 0) return;
    const EnvironmentManager* environment = environmentManager.Get();
    if (environment && environment->viewport &&
        !environment->viewport->GetBounds().Contains(Owner().Position())) {
        HandleMiss();
    }
}

void GlueBullet::HandleMiss() {
    if (done_) return;
    done_ = true;
    BulletSuperBase::HandleMiss();
    End();
}

void GlueBullet::End() {
    if (m_rb) m_rb->SetSimulated(false);
    if (m_trailRenderer) m_trailRenderer->Clear();
    if (GlueController* g = glue.Get(); g && g->Holding()) {
        // Out of play until the glue, which rides the character now, comes back.
        waitingForGlue_ = true;
        Owner().SetActive(false);
        return;
    }
    PoolRelease::Release(Owner());
}

void GlueBullet::GlueReturned() {
    if (!waitingForGlue_) return;
    // Cleared before the release, so a repeated call can't return the ball twice.
    waitingForGlue_ = false;
    PoolRelease::Release(Owner());
}

void GlueBullet::OnContactBegin(const engine::Collision2D& contact) {
    if (!Flying() || !contact.collider) return;
    BulletHitInfo record = ContactRecordOf(contact, m_rb.Get());
    record.target = contact.collider->Owner().GetComponentInParent<Target>();
    HandleImpactEffect(record);
}

void GlueBullet::HandleImpactEffect(const BulletHitInfo& record) {
    if (done_) return;
    if (auto* character = dynamic_cast<PlayerController*>(record.target.Get())) {
        if (GlueController* g = glue.Get()) {
            // Has to come before Set, which notes there whether the glue has a turret whose loss
            // should free the character.
            g->turret = turret;
            g->Set(*character, turret ? turret->GlueDelay : engine::WaitForSeconds(1.0f));
        }
        BossSfx::Play(hitSFX);
    }
    done_ = true;
    End();
}

void GlueBullet::HandleRicochet(RicochetSurface& surface, const BulletHitInfo& record) {
    const glm::vec2 direction = surface.GetRicochetDirection(*this, record);
    if (!m_rb) return;
    const float speed = glm::length(m_rb->Velocity());
    Owner().SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
    // The speed is kept only if the surface returns a direction of length one; a longer one would
    // speed the ball up.
    m_rb->SetVelocity(direction * speed);
}

void GlueBullet::OnRemoved() {
    // The handler captures this object's raw pointer, so it must not outlast the ball.
    matchEnd_.Reset();
}
