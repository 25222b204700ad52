#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "combat/bullets/BulletHitInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Templates.h"

namespace engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace engine
class BulletImpactEffectPool;
class PlayerController;
class Target;
class WeaponBase;
class WeaponInfoBase;

// Base of every fired projectile. Listeners follow one bullet through OnHitTarget and OnMiss.
class BulletSuperBase : public engine::Component {
public:
    std::shared_ptr<WeaponInfoBase> Info;
    std::shared_ptr<WeaponBase> Weapon;    // kept while the bullet flies, so its damage outlives the shooter
    engine::Ref<PlayerController> Player;  // the shooter
    engine::Event<Target&, const BulletHitInfo&> OnHitTarget;
    engine::Event<> OnMiss;
    engine::Event<> OnRemovedAction;
    bool isInitialized = false;
    engine::Template m_hitParticlesTemplate;  // the impact effect
    std::shared_ptr<BulletImpactEffectPool> hitParticlesPool;

    const engine::Template& ImpactEffectTemplate() const { return m_hitParticlesTemplate; }
    // Keeps the first pool it is given.
    void SetImpactPool(std::shared_ptr<BulletImpactEffectPool> pool);

    // A bullet of no weapon (the glue bullet and the like).
    virtual void Init(PlayerController& shooter, glm::vec2 start, glm::vec2 direction);
    // Once per spawn: takes the shooter's layer, the weapon and its asset, and launches.
    virtual void Init(std::shared_ptr<WeaponBase> weapon, PlayerController& shooter, glm::vec2 start,
                      glm::vec2 direction);
    virtual void HandleImpactEffect(const BulletHitInfo& record) = 0;
    virtual void Shoot(glm::vec2 start, glm::vec2 direction) = 0;
    // The shooter's OnHitTarget (when the shooter still exists), then this bullet's.
    virtual void HandleHit(Target& target, const BulletHitInfo& record);
    virtual void HandleMiss();

protected:
    // The shooter's multipliers at launch, used when the shooter is gone by the time they are needed.
    float launchSpeedMultiplier_ = 1.0f;
    double launchDamageMultiplier_ = 1.0;
    float SpeedMultiplier() const;
    double DamageMultiplier() const;
    // The record of a contact as the bullet met it: the first contact point and normal, the collider,
    // the bullet's facing and velocity (no target and no damage yet).
    BulletHitInfo ContactRecordOf(const engine::Collision2D& contact, const engine::Rigidbody2D* body) const;
    // Puts the bullet on the shooter's layer and remembers the shooter with its multipliers.
    void TakeShooter(PlayerController& shooter);
};
