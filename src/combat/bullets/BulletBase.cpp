/*
 * Takes a plain bullet from its launch impulse through its contacts to its removal. Init arms it
 * and calls Shoot, a contact on a target deals the damage and then tells the listeners, and Remove
 * gives the bullet back to its pool or destroys it. One flag turns away contacts once the bullet
 * is removed; another holds the miss and removal events to one report per flight until Init resets
 * it.
 */
#include "combat/bullets/BulletBase.h"

#include <cmath>

#include "combat/Damage.h"
#include "combat/Target.h"
#include "combat/bullets/BulletBasePool.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collision2D.h"

void BulletBase::OnCreated() {
    if (!m_rb) m_rb = Owner().GetComponent<engine::Rigidbody2D>();
    if (!m_rb) m_rb = Owner().AddComponent<engine::Rigidbody2D>();
}

void BulletBase::Init(std::shared_ptr<WeaponInfoBase> asset, PlayerController& shooter, glm::vec2 start,
                      glm::vec2 direction) {
    TakeShooter(shooter);
    // Shoot reads the speed from Info, so this must be set before the call below.
    Info = std::move(asset);
    hit = false;
    removalReported_ = false;
    flying_ = true;
    Shoot(start, direction);
}

void BulletBase::Shoot(glm::vec2 /*start*/, glm::vec2 direction) {
    // Starts where it was made (at the muzzle), with its template's rotation.
    Owner().SetParent(nullptr, true);
    if (m_rb) {
        m_rb->SetSimulated(true);
        m_rb->AddForce(direction * (Info->bulletSpeed * SpeedMultiplier()), engine::ForceMode2D::Impulse);
    }
}

void BulletBase::HandleImpactEffect(const BulletHitInfo& record) {
    if (!m_impactParticle) return;
    engine::SceneObject& effect = m_impactParticle->Owner();
    effect.SetParent(nullptr, true);
    effect.SetPosition(record.contactPoint);
    // The normal is negated to point the effect's right axis into the surface: a normal of (0, 1)
    // gives -90 degrees.
    effect.SetRotation(glm::degrees(std::atan2(-record.normal.y, -record.normal.x)));
    const float s = std::abs(effect.LocalScale().x);
    effect.SetLocalScale({s, s, s});
    m_impactParticle->Play();
}

void BulletBase::OnContactBegin(const engine::Collision2D& contact) {
    if (!flying_ || !contact.collider) return;
    const engine::ContactPoint2D first =
        contact.contactCount > 0 ? contact.GetContact(0) : engine::ContactPoint2D{};
    BulletHitInfo record;
    record.collider = contact.collider;
    record.contactPoint = {first.point, 0.0f};
    record.normal = first.normal;
    HandleImpactEffect(record);
    engine::SceneObject& other = contact.collider->Owner();
    if (auto* target = other.GetComponentInParent<Target>()) {
        hit = true;
        // Its own damage rule: the asset's damage with the shooter's multiplier at the hit.
        record.isHeadshot = other.CompareTag("Head");
        // The head bonus doubles the value before TruncateDamage sees it: 10 damage with a
        // multiplier of 1.5 passes in 30 for the head and 15 elsewhere.
        record.damageDone =
            TruncateDamage((record.isHeadshot ? 2.0 : 1.0) * Info->damagePerBullet * DamageMultiplier());
        record.target = target;
        target->TakeDamage(record.damageDone);
        CallOnHitAction(*target, record);
    }
    if (!Info->ricochet || hit) Remove();
}

void BulletBase::ReportRemoval() {
    if (removalReported_) return;
    removalReported_ = true;
    if (!hit) CallOnMissAction();
    CallOnRemovedAction();
}

void BulletBase::Remove() {
    flying_ = false;
    std::shared_ptr<BulletBasePool> home = pool.lock();
    if (home && home->Pool() && !home->Cleared()) {
        // Reported before the lists are cleared, or nobody would hear it. They are cleared so that
        // this flight's listeners do not follow the bullet into its next one.
        ReportRemoval();
        OnHitTarget.Clear();
        OnMiss.Clear();
        OnRemovedAction.Clear();
        home->Despawn(this);
    } else {
        engine::Engine::Destroy(Owner());
    }
}

void BulletBase::OnDeactivated() {
    flying_ = false;
    if (m_rb) {
        // The launch adds an impulse to whatever speed the body has, so speed left from this
        // flight would alter the next.
        m_rb->SetVelocity({0.0f, 0.0f});
        m_rb->SetAngularVelocity(0.0f);
    }
}

void BulletBase::OnRemoved() {
    // Without Info the bullet was never fired and has no miss to report. After a return to the
    // pool the report is already made and is not repeated.
    if (Info) ReportRemoval();
    // A contact took the effect off the bullet, so it no longer goes with its former parent.
    if (m_impactParticle && m_impactParticle->Owner().Parent() == nullptr)
        engine::Engine::Destroy(m_impactParticle->Owner());
}
