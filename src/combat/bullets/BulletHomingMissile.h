#pragma once
#include <vector>

#include "app/audio/ClipInfo.h"
#include "combat/bullets/BulletRb.h"

// The bazooka's missile: flies at its weapon's speed, steers at the enemy (or straight on at a far aim
// point) and explodes on contact, damaging every target within its radius once.
class BulletHomingMissile : public BulletRb {
public:
    float m_speed = 0.0f;
    float m_rotateSpeed = 200.0f;  // degrees per second when the target is square to the course
    Utilities::Audio::ClipInfo explosionSFX;
    float radius = 5.0f;
    float innerRadius = 1.5f;
    bool followTarget = false;
    engine::Ref<engine::SceneObject> target;        // steered at
    engine::Ref<engine::SceneObject> targetHelper;  // its own aim point when not following
    float outRadius = 0.0f;

    bool CanRicochet() const override { return false; }
    void OnCreated() override;
    void Shoot(glm::vec2 start, glm::vec2 direction) override;
    void PhysicsTick() override;
    void OnContactBegin(const engine::Collision2D& contact) override;
    void HandleImpactEffect(const BulletHitInfo& record) override;
    // Parks the aim point and goes back to the pool; the explosion raised the hit events itself.
    void HandleHit(Target& target, const BulletHitInfo& record) override;
    void HandleMiss() override;
    void HandleDespawn() override;

private:
    void Explode(const BulletHitInfo& record);
    void HitTarget(Target& target, const BulletHitInfo& record);
    void AimAtFarPoint(glm::vec2 direction);
    void ParkHelper();

    std::vector<engine::Ref<engine::Collider2D>> overlaps_;  // reused by every explosion
    std::vector<Target*> struck_;
};
