#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "combat/bullets/BulletHitInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

class BulletBasePool;
class PlayerController;
class Target;
class WeaponInfoBase;

// The plain bullet of the automatic weapons: removed by its first contact (unless it ricochets and
// touched no target), its damage taken from the shooter's multiplier at the hit. Removal raises the
// miss (when nothing was hit) and OnRemovedAction, whether the bullet is destroyed or goes back to the
// pool it came from.
class BulletBase : public engine::Component {
public:
    std::shared_ptr<WeaponInfoBase> Info;
    engine::Ref<engine::Rigidbody2D> m_rb;  // the body on the same object, added when missing
    engine::Ref<PlayerController> Player;
    engine::Ref<engine::ParticleSystem> m_impactParticle;
    engine::Event<Target&, const BulletHitInfo&> OnHitTarget;
    engine::Event<> OnMiss;
    engine::Event<> OnRemovedAction;
    bool hit = false;
    std::weak_ptr<BulletBasePool> pool;  // set by the pool that made it

    void OnCreated() override;
    void OnRemoved() override;
    void OnDeactivated() override;
    virtual void Init(std::shared_ptr<WeaponInfoBase> asset, PlayerController& shooter, glm::vec2 start,
                      glm::vec2 direction);
    virtual void Shoot(glm::vec2 start, glm::vec2 direction);
    void OnContactBegin(const engine::Collision2D& contact) override;
    virtual void CallOnHitAction(Target& target, const BulletHitInfo& record);
    virtual void CallOnMissAction() { OnMiss.Invoke(); }
    virtual void CallOnRemovedAction() { OnRemovedAction.Invoke(); }

private:
    void Remove();
    void ReportRemoval();
    bool flying_ = false;
    bool removalReported_ = false;
    double launchDamageMultiplier_ = 1.0;
};
