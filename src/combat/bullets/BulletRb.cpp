/*
 * Carries one physics bullet from launch to its end. The weapon's Init in the base class calls
 * Shoot, which places the bullet and pushes it; after that OnContactBegin sorts what it touches,
 * while Tick ends flights that ran out without a hit. Both work only while Flying holds, which
 * needs isInitialized and a simulated body. HandleSpawn turns the simulation on and HandleDespawn
 * turns it off, so the bullet must be spawned before its contacts count.
 */
#include "combat/bullets/BulletRb.h"

#include <cmath>

#include "combat/PlayerController.h"
#include "combat/Target.h"
#include "combat/bullets/BulletImpactEffectPool.h"
#include "combat/bullets/RicochetSurface.h"
#include "combat/weapons/WeaponBase.h"
#include "match/environment/EnvironmentManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"

void BulletRb::OnCreated() {
    if (!m_rb) m_rb = Owner().GetComponent<engine::Rigidbody2D>();
    if (!m_trailRenderer) m_trailRenderer = Owner().GetComponent<engine::TrailRenderer>();
}

void BulletRb::HandleSpawn() {
    spawnTime_ = engine::Time::ScaledTime();
    if (!environmentManager) environmentManager = EnvironmentManager::Instance();
    if (m_rb) m_rb->SetSimulated(true);
}

void BulletRb::HandleDespawn() {
    hit = false;
    if (m_rb) {
        m_rb->SetVelocity({0.0f, 0.0f});
        m_rb->SetAngularVelocity(0.0f);
        m_rb->SetSimulated(false);
    }
    if (m_trailRenderer) m_trailRenderer->Clear();
    BulletPoolingBase::HandleDespawn();
}

bool BulletRb::Flying() const {
    return isInitialized && m_rb && m_rb->Simulated();
}

void BulletRb::Place(glm::vec2 start, glm::vec2 direction) {
    engine::SceneObject& o = Owner();
    o.SetParent(nullptr, true);
    const glm::vec3 scale = o.LocalScale();
    // A negative x scale, as a mirrored parent can leave behind, would flip the bullet against the
    // rotation set below, so the sign is dropped.
    o.SetLocalScale({std::abs(scale.x), scale.y, scale.z});
    o.SetPosition({start, 0.0f});
    o.SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
    // Cleared after the move, or the trail would draw a streak from the old place to the muzzle.
    if (m_trailRenderer) m_trailRenderer->Clear();
}

void BulletRb::Shoot(glm::vec2 start, glm::vec2 direction) {
    Place(start, direction);
    // An impulse is divided by the body's mass: bulletSpeed 20 with multiplier 1.5 gives speed 30
    // at mass 1 but 15 at mass 2. HandleRicochet sets the velocity itself, so mass plays no part
    // there.
    if (m_rb)
        m_rb->AddForce(direction * (Info->bulletSpeed * SpeedMultiplier()), engine::ForceMode2D::Impulse);
}

void BulletRb::Tick() {
    if (!Flying() || engine::Time::FrameCount() % 30 != 0) return;
    if (Spent()) HandleMiss();
}

// Uses m_rb unchecked, so it may run only after Flying has said yes, as in Tick.
bool BulletRb::Spent() const {
    if (engine::Time::ScaledTime() - spawnTime_ > lifetime) return true;
    const glm::vec2 velocity = m_rb->Velocity();
    // Squares are compared to save the root: speed 0.04 gives 0.0016, below 0.0025, and counts as
    // at rest.
    if (glm::dot(velocity, velocity) < restSpeed * restSpeed) return true;
    return environmentManager && environmentManager->viewport &&
           !environmentManager->viewport->GetBounds().Contains(Owner().Position());
}

BulletHitInfo BulletRb::ContactRecord(const engine::Collision2D& contact) const {
    BulletHitInfo record = ContactRecordOf(contact, m_rb.Get());
    record.damageDone = Weapon ? Weapon->TotalDamagePerBullet : 0;
    return record;
}

void BulletRb::OnContactBegin(const engine::Collision2D& contact) {
    if (!Flying() || !contact.collider) return;
    const BulletHitInfo record = ContactRecord(contact);
    engine::SceneObject& other = contact.collider->Owner();
    // Tested before the Target lookup, because a RicochetSurface is a Target too and would end the
    // bullet there. The surface is damaged even when CanRicochet refuses the bounce, and a tagged
    // object with no surface on it or its parents is ignored.
    if (other.CompareTag("Ricochet")) {
        if (auto* surface = other.GetComponentInParent<RicochetSurface>()) {
            if (CanRicochet()) HandleRicochet(*surface, record);
            surface->TakeDamage(record.damageDone);
        }
        return;
    }
    // A bullet of a shooter that is gone plays no impact but still deals its damage.
    if (Player) HandleImpactEffect(record);
    if (auto* target = other.GetComponentInParent<Target>()) {
        // Set before HandleHit, since that can send the bullet back to its pool, where
        // HandleDespawn resets the flag.
        hit = true;
        HandleHit(*target, record);
    } else if (!Info->ricochet) {
        // With Info->ricochet set, the bullet stays in flight here and is left to a later contact
        // or to Spent.
        HandleMiss();
    }
}

void BulletRb::HandleHit(Target& target, const BulletHitInfo& contactRecord) {
    const bool headshot = contactRecord.collider && contactRecord.collider->Owner().CompareTag("Head");
    const uint64_t damage =
        Weapon ? (headshot ? Weapon->TotalDamagePerBulletHeadshot : Weapon->TotalDamagePerBullet) : 0;
    target.TakeDamage(damage);
    // The listeners get the damage with the headshot counted, unlike the contact's own record,
    // which holds the plain value.
    BulletHitInfo record;
    record.target = &target;
    record.collider = contactRecord.collider;
    record.isHeadshot = headshot;
    record.contactPoint = contactRecord.contactPoint;
    record.normal = contactRecord.normal;
    record.damageDone = damage;
    BulletPoolingBase::HandleHit(target, record);
}

void BulletRb::HandleRicochet(RicochetSurface& surface, const BulletHitInfo& record) {
    const glm::vec2 direction = surface.GetRicochetDirection(*this, record);
    if (!m_rb) return;
    m_rb->SetVelocity({0.0f, 0.0f});
    Owner().SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
    m_rb->SetVelocity(direction * (Info->bulletSpeed * SpeedMultiplier()));
    m_rb->SetAngularVelocity(0.0f);
}

void BulletRb::HandleImpactEffect(const BulletHitInfo& record) {
    if (!hitParticlesPool) return;
    BulletImpactEffect* effect = hitParticlesPool->Spawn(&Owner());
    if (!effect) return;
    effect->Owner().SetLocalScale(effect->TemplateScale());
    effect->Impact(glm::vec2(record.contactPoint), record.normal);
}
