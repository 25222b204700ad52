/*
 * Holds what fired bullets share: taking on the shooter and weapon, describing a contact and
 * telling listeners about a hit or miss. Init stores the shooter's data and then calls the
 * subclass's Shoot, which relies on it. The shooter may vanish while the bullet flies, so its
 * multipliers are copied at launch and its Ref is tested before use.
 */
#include "combat/bullets/BulletSuperBase.h"

#include "app/Helper.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

void BulletSuperBase::SetImpactPool(std::shared_ptr<BulletImpactEffectPool> pool) {
    // Pooled bullets are given the pool at every spawn; later calls change nothing, though a null
    // one leaves the place open.
    if (!hitParticlesPool) hitParticlesPool = std::move(pool);
}

void BulletSuperBase::TakeShooter(PlayerController& shooter) {
    Utilities::Helper::SetLayerRecursively(Owner(), shooter.Owner().Layer());
    Player = &shooter;
    if (shooter.Info()) {
        launchSpeedMultiplier_ = shooter.Info()->bulletSpeedMultiplier;
        launchDamageMultiplier_ = shooter.Info()->damageMultiplier;
    }
}

void BulletSuperBase::Init(PlayerController& shooter, glm::vec2 start, glm::vec2 direction) {
    TakeShooter(shooter);
    Shoot(start, direction);
}

void BulletSuperBase::Init(std::shared_ptr<WeaponBase> weapon, PlayerController& shooter, glm::vec2 start,
                           glm::vec2 direction) {
    if (isInitialized) return;
    TakeShooter(shooter);
    // Info and Weapon must be in place before Shoot, which reads the bullet speed from Info.
    // InfoBase is read first because the move below empties the local pointer.
    Info = weapon->InfoBase;
    Weapon = std::move(weapon);
    Shoot(start, direction);
    // Set last, so BulletRb ignores contacts until the launch is complete.
    isInitialized = true;
}

BulletHitInfo BulletSuperBase::ContactRecordOf(const engine::Collision2D& contact,
                                               const engine::Rigidbody2D* body) const {
    BulletHitInfo record;
    // Without contact points, the record's point and normal keep their defaults.
    if (contact.contactCount > 0) {
        record.contactPoint = {contact.GetContact(0).point, 0.0f};
        record.normal = contact.GetContact(0).normal;
    }
    record.collider = contact.collider;
    record.bulletDirection = glm::vec2(Owner().Right());
    record.bulletVelocity = body ? body->Velocity() : glm::vec2(0.0f);
    return record;
}

float BulletSuperBase::SpeedMultiplier() const {
    // The live value wins over the launch value: if the shooter goes from 1.0 to 1.5 in
    // mid-flight, a bullet of speed 20 leaves its next ricochet at 30, or at 20 if the shooter is
    // gone.
    return Player && Player->Info() ? Player->Info()->bulletSpeedMultiplier : launchSpeedMultiplier_;
}

double BulletSuperBase::DamageMultiplier() const {
    return Player && Player->Info() ? Player->Info()->damageMultiplier : launchDamageMultiplier_;
}

void BulletSuperBase::HandleHit(Target& target, const BulletHitInfo& record) {
    // A shooter that is gone hears nothing; the bullet's own listeners still do.
    if (PlayerController* shooter = Player.Get()) shooter->OnHitTarget.Invoke(target, record.contactPoint);
    OnHitTarget.Invoke(target, record);
}

void BulletSuperBase::HandleMiss() {
    OnMiss.Invoke();
}
