#pragma once
#include "app/audio/ClipInfo.h"
#include "combat/bosses/MatchEndSubscription.h"
#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Event.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

class EnvironmentManager;
class GlueController;
class GlueTurretController;
class RicochetSurface;

// The turret's glue ball, from the turret's pool: it deals no damage; a character it hits is glued in
// place, anything else just ends it. It misses when it leaves the view or the match ends. A ball whose
// glue holds a character waits, switched off, for the glue to come back before it returns to the pool,
// so that every ball leaves with its glue.
class GlueBullet : public BulletSuperBase {
public:
    engine::Ref<GlueController> glue;  // on a hidden child until it sticks
    engine::Ref<engine::Rigidbody2D> m_rb;
    engine::Ref<engine::TrailRenderer> m_trailRenderer;
    engine::Ref<EnvironmentManager> environmentManager;
    Utilities::Audio::ClipInfo hitSFX;
    engine::Ref<PlayerController> enemy;
    engine::Ref<GlueTurretController> turret;

    engine::Rigidbody2D* Rb() const { return m_rb.Get(); }

    // As built, for the next shot of a pooled ball.
    void Reuse();
    // The glue is back from the character it held: a waiting ball returns to its pool.
    void GlueReturned();
    void Init(PlayerController& boss, PlayerController* opponent, glm::vec2 start, glm::vec2 direction,
              GlueTurretController& shooter);
    void Shoot(glm::vec2 start, glm::vec2 direction) override;
    void HandleImpactEffect(const BulletHitInfo& record) override;
    void HandleMiss() override;
    virtual bool CanRicochet() const { return true; }
    void OnContactBegin(const engine::Collision2D& contact) override;
    // Glue balls carry the ricochet of the pooled bullets for symmetry; nothing turns them aside.
    virtual void HandleRicochet(RicochetSurface& surface, const BulletHitInfo& record);

    void OnCreated() override;
    void OnFirstTick() override;
    void Tick() override;
    void OnRemoved() override;

private:
    using BulletSuperBase::Init;
    bool Flying() const { return m_rb && m_rb->Simulated() && !done_; }
    // The end of the ball's flight: back to its pool at once, or once its glue is back.
    void End();

    bool done_ = false;
    bool waitingForGlue_ = false;
    MatchEndSubscription matchEnd_;
};
