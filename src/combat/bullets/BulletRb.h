#pragma once
#include "combat/bullets/BulletPoolingBase.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

class EnvironmentManager;
class RicochetSurface;

// The pooled physics bullet every single-shot weapon and shotgun fires: launched by an impulse, it
// decides on its first contact between a ricochet surface, a target and a miss.
class BulletRb : public BulletPoolingBase {
public:
    engine::Ref<engine::Rigidbody2D> m_rb;               // the body on the same object when none is given
    engine::Ref<engine::TrailRenderer> m_trailRenderer;  // the trail on the same object when none is given
    engine::Ref<EnvironmentManager> environmentManager;
    bool hit = false;
    // A bullet still out after this many seconds of game time, or slower than restSpeed, has missed:
    // a ricocheting bullet can come to rest or keep bouncing inside the view.
    float lifetime = 10.0f;
    float restSpeed = 0.05f;

    virtual bool CanRicochet() const { return true; }
    void OnContactBegin(const engine::Collision2D& contact) override;
    virtual void HandleRicochet(RicochetSurface& surface, const BulletHitInfo& record);

    void OnCreated() override;
    void HandleSpawn() override;
    void HandleDespawn() override;
    void Shoot(glm::vec2 start, glm::vec2 direction) override;
    void HandleHit(Target& target, const BulletHitInfo& record) override;
    void HandleImpactEffect(const BulletHitInfo& record) override;
    // Every 30th frame: a bullet that left the view, is at rest or has outlived its lifetime missed.
    void Tick() override;

protected:
    // Contacts count only while the bullet flies: a bullet back in its pool ignores late ones.
    bool Flying() const;
    BulletHitInfo ContactRecord(const engine::Collision2D& contact) const;
    // Detach from the muzzle, stand at the start facing the direction.
    void Place(glm::vec2 start, glm::vec2 direction);

private:
    bool Spent() const;
    float spawnTime_ = 0.0f;
};
