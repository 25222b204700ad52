/*
 * Steers a missile by turning its body while it flies along its own right axis, and turns a
 * contact into a blast over a circle of colliders. Shoot picks the enemy or a far helper object as
 * the target, and PhysicsTick corrects the course towards it. A contact leads through Explode to
 * HandleHit or HandleMiss, which both park the helper and send the missile home. The hit events
 * come from HitTarget, once for each target struck.
 */
#include "combat/bullets/BulletHomingMissile.h"

#include <algorithm>

#include "app/audio/AudioMngr.h"
#include "combat/CameraShake.h"
#include "combat/PlayerController.h"
#include "combat/Target.h"
#include "combat/bullets/RicochetSurface.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBazooka.h"
#include "match/environment/EnvironmentManager.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"

void BulletHomingMissile::OnCreated() {
    BulletRb::OnCreated();
    outRadius = radius - innerRadius;
    overlaps_.reserve(16);
    struck_.reserve(8);
}

void BulletHomingMissile::Shoot(glm::vec2 start, glm::vec2 direction) {
    Place(start, direction);
    WeaponBase* held = Player ? Player->Weapon() : nullptr;
    // The weapon held at launch decides the speed, then the missile's own Info; with neither it is
    // 0.
    m_speed = held ? held->InfoBase->bulletSpeed : (Info ? Info->bulletSpeed : 0.0f);
    if (held) {
        if (auto* bazooka = dynamic_cast<WeaponInfoBazooka*>(held->InfoBase.get()))
            followTarget = bazooka->followTarget;
    }
    // Cleared first, so that finding no enemy leads to the far point below and not to an old
    // target.
    target = nullptr;
    if (followTarget) {
        EnvironmentManager* environment = EnvironmentManager::Instance();
        if (PlayerController* enemy = environment ? environment->GetEnemyOf(Player.Get()) : nullptr)
            target = &enemy->Owner();
    }
    // Not following, or nobody to follow: fly on towards a point far along the launch direction.
    if (!target) AimAtFarPoint(direction);
    if (m_rb) m_rb->SetVelocity(direction * m_speed);
}

void BulletHomingMissile::AimAtFarPoint(glm::vec2 direction) {
    if (!targetHelper) targetHelper = engine::SceneObject::Create("missile_helper", &Owner());
    // Detached for the flight: as a child it would move and turn with the missile, which could
    // then never steer at a fixed point.
    targetHelper->SetParent(nullptr, true);
    targetHelper->SetPosition({direction * 500.0f, 0.0f});
    target = targetHelper;
}

void BulletHomingMissile::PhysicsTick() {
    if (!Flying() || !target || !m_rb) return;
    const glm::vec2 toTarget = glm::vec2(target->Position()) - m_rb->Position();
    const float length = glm::length(toTarget);
    // Exactly on the target there is no direction, and the division below would be by zero.
    if (length <= 0.0f) return;
    const glm::vec2 to = toTarget / length;
    const glm::vec2 right = glm::vec2(Owner().Right());
    m_rb->SetVelocity(right * m_speed);
    // Both vectors have length 1, so this is the sine of the angle between them and the turn slows
    // as the missile lines up. Flying along (1, 0) at a target towards (0, 1) gives 0 * 0 - 1 * 1
    // = -1, so the missile turns at +200, the full rate.
    const float cross = to.x * right.y - to.y * right.x;
    m_rb->SetAngularVelocity(-cross * m_rotateSpeed);
}

void BulletHomingMissile::OnContactBegin(const engine::Collision2D& contact) {
    if (!Flying() || !contact.collider) return;
    BulletHitInfo record = ContactRecord(contact);
    record.collider = contact.otherCollider;
    engine::SceneObject& other = contact.collider->Owner();
    if (other.CompareTag("Ricochet")) {
        // Such a surface takes the direct damage and there is no blast. An object with the tag but
        // no RicochetSurface falls through to the explosion.
        if (auto* surface = other.GetComponentInParent<RicochetSurface>()) {
            surface->TakeDamage(record.damageDone);
            if (Player) HandleImpactEffect(record);
            HandleHit(*surface, record);
            return;
        }
    }
    if (Player) HandleImpactEffect(record);
    Explode(record);
}

void BulletHomingMissile::Explode(const BulletHitInfo& contactRecord) {
    engine::Physics2D::OverlapCircleAll(glm::vec2(Owner().Position()), radius, engine::Physics2D::kAllLayers,
                                        overlaps_);
    struck_.clear();
    for (const auto& collider : overlaps_) {
        if (!collider) continue;
        Target* found = collider->Owner().GetComponentInParent<Target>();
        // A target with several colliders in the circle, such as a head and a body, turns up once
        // for each; only the first one counts.
        if (!found || std::find(struck_.begin(), struck_.end(), found) != struck_.end()) continue;
        struck_.push_back(found);
        BulletHitInfo record;
        record.target = found;
        record.collider = collider;
        record.contactPoint = found->Owner().Position();
        record.normal = contactRecord.normal;
        // The contact's damage goes to each target in full, however far it is from the centre.
        record.damageDone = contactRecord.damageDone;
        HitTarget(*found, record);
        if (!isInitialized) return;  // a listener sent the missile home already
    }
    overlaps_.clear();
    if (struck_.empty()) {
        HandleMiss();
    } else {
        // HandleHit ignores its arguments here, so the last target simply stands for the whole
        // blast.
        HandleHit(*struck_.back(), contactRecord);
    }
}

void BulletHomingMissile::HitTarget(Target& struck, const BulletHitInfo& record) {
    struck.TakeDamage(record.damageDone);
    if (PlayerController* shooter = Player.Get()) shooter->OnHitTarget.Invoke(struck, record.contactPoint);
    OnHitTarget.Invoke(struck, record);
}

void BulletHomingMissile::HandleImpactEffect(const BulletHitInfo& record) {
    using Utilities::Audio::AudioMngr;
    if (explosionSFX.Clip()) {
        if (AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX))
            effects->Play(explosionSFX);
    }
    BulletRb::HandleImpactEffect(record);
    CameraShake::Shake(CameraShake::Force::Strong);
}

void BulletHomingMissile::ParkHelper() {
    // Taken back as a child so that the helper travels with the missile and does not stay loose in
    // the scene.
    if (targetHelper) targetHelper->SetParent(&Owner(), false);
}

void BulletHomingMissile::HandleHit(Target& /*target*/, const BulletHitInfo& /*record*/) {
    ParkHelper();
    ReturnToPool();
}

void BulletHomingMissile::HandleMiss() {
    ParkHelper();
    // Raised before the return, because HandleDespawn clears the listeners.
    OnMiss.Invoke();
    ReturnToPool();
}

void BulletHomingMissile::HandleDespawn() {
    BulletRb::HandleDespawn();
    target = nullptr;
}
