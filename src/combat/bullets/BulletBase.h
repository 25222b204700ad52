#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "combat/bullets/BulletSuperBase.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

class BulletBasePool;

// The plain bullet of the automatic weapons: removed by its first contact (unless it ricochets and
// touched no target), its damage taken from the shooter's multiplier at the hit. Listeners follow it
// through OnHitTarget and OnMiss like any other bullet. Removal raises the miss (when nothing was hit)
// and OnRemovedAction, whether the bullet is destroyed or goes back to the pool it came from.
class BulletBase : public BulletSuperBase {
public:
    engine::Ref<engine::Rigidbody2D> m_rb;  // the body on the same object, added when missing
    engine::Ref<engine::ParticleSystem> m_impactParticle;
    bool hit = false;
    std::weak_ptr<BulletBasePool> pool;  // set by the pool that made it

    void OnCreated() override;
    void OnRemoved() override;
    void OnDeactivated() override;
    using BulletSuperBase::Init;  // the shooter and weapon forms stay callable beside this one
    virtual void Init(std::shared_ptr<WeaponInfoBase> asset, PlayerController& shooter, glm::vec2 start,
                      glm::vec2 direction);
    void Shoot(glm::vec2 start, glm::vec2 direction) override;
    // Plays the bullet's own impact particles at the contact.
    void HandleImpactEffect(const BulletHitInfo& record) override;
    void OnContactBegin(const engine::Collision2D& contact) override;
    virtual void CallOnHitAction(Target& target, const BulletHitInfo& record) { HandleHit(target, record); }
    virtual void CallOnMissAction() { HandleMiss(); }
    virtual void CallOnRemovedAction() { OnRemovedAction.Invoke(); }

private:
    void Remove();
    void ReportRemoval();
    bool flying_ = false;
    bool removalReported_ = false;
};
